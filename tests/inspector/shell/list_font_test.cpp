#include "shell_fixture.h"

#include "inspector/shell/font_fields.h"
#include "inspector/shell/resource.h"
#include "dialog_answer.h"

#include <cstring>

namespace {
using ListFont = ShellTest;

std::string StoredString(LPCSTR entry)
{
    return TestApp().GetProfileString("Settings", entry, "<missing>").str();
}

void StoreString(LPCSTR entry, const std::string& text)
{
    StoreValue("Settings", entry, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

LOGFONTA FontOf(const CFont* font)
{
    LOGFONTA logFont = {};
    EXPECT_NE(font, nullptr);
    if (font != nullptr) {
        EXPECT_TRUE(font->GetLogFont(&logFont));
    }
    return logFont;
}

// The thirteen numbers and the face name, the fields the registry keeps.
void ExpectSameFont(const LOGFONTA& actual, const LOGFONTA& expected, const char* what)
{
    EXPECT_EQ(FormatFontFields(actual).str(), FormatFontFields(expected).str()) << what;
    EXPECT_STREQ(actual.lfFaceName, expected.lfFaceName) << what;
}

LOGFONTA Font(LONG height, LONG weight, BYTE italic, BYTE charSet, BYTE quality, BYTE pitch, const char* face)
{
    LOGFONTA logFont = {};
    logFont.lfHeight = height;
    logFont.lfWidth = 7;
    logFont.lfEscapement = 900;
    logFont.lfOrientation = -900;
    logFont.lfWeight = weight;
    logFont.lfItalic = italic;
    logFont.lfCharSet = charSet;
    logFont.lfOutPrecision = OUT_TT_PRECIS;
    logFont.lfClipPrecision = CLIP_STROKE_PRECIS;
    logFont.lfQuality = quality;
    logFont.lfPitchAndFamily = pitch;
    lstrcpynA(logFont.lfFaceName, face, sizeof logFont.lfFaceName);
    return logFont;
}

TEST(FontFields, ThirteenNumbersWithTheByteFieldsUnsigned)
{
    LOGFONTA logFont = Font(-13, 700, 1, 0xFF, 0xC8, FIXED_PITCH | FF_MODERN, "Tahoma");
    logFont.lfUnderline = 0x80;
    logFont.lfStrikeOut = 1;
    EXPECT_EQ(FormatFontFields(logFont).str(), "-13,7,900,-900,700,1,128,1,255,4,2,200,49");
    EXPECT_EQ(FormatFontFields(LOGFONTA{}).str(), "0,0,0,0,0,0,0,0,0,0,0,0,0");
}

TEST(FontFields, ParsingTheStoredTextGivesTheFieldsBackAndZeroForFieldsItLacks)
{
    const LOGFONTA stored = Font(20, 700, 1, 0xFF, 0xC8, 0x31, "");
    LOGFONTA parsed = {};
    ParseFontFields(FormatFontFields(stored), &parsed);
    EXPECT_EQ(FormatFontFields(parsed).str(), "20,7,900,-900,700,1,0,0,255,4,2,200,49");

    LOGFONTA shortText = Font(20, 700, 1, 0xFF, 0xC8, 0x31, "");
    ParseFontFields("-15,0,0,0,700", &shortText);
    EXPECT_EQ(FormatFontFields(shortText).str(), "-15,0,0,0,700,0,0,0,0,0,0,0,0");
}

TEST_F(ListFont, TheStoredFontIsTheOneTheNextStartUses)
{
    struct Case
    {
        const char* what;
        LOGFONTA font;
    };
    const Case cases[] = {
        {"a plain font", Font(-13, 400, 0, ANSI_CHARSET, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma")},
        {"byte fields above 127", Font(20, 700, 1, 0xFF, 0xC8, 0x31, "Courier New")},
        {"a face name of 31 characters", Font(-11, 400, 0, 0, 0, 0, "Abcdefghijklmnopqrstuvwxyz01234")},
    };
    for (const Case& c : cases) {
        StoreString("Font", FormatFontFields(c.font).str());
        StoreString("FaceName", c.font.lfFaceName);
        OpenWindow();
        ExpectSameFont(FontOf(sheet().m_pFont), c.font, c.what);
        CloseWindow();
    }
}

TEST_F(ListFont, FieldsTheTextLacksAreZeroAndALongFaceNameIsCut)
{
    StoreString("Font", "-15,0,0,0,700");
    StoreString("FaceName", std::string(40, 'F'));
    OpenWindow();
    LOGFONTA expected = {};
    expected.lfHeight = -15;
    expected.lfWeight = 700;
    std::memset(expected.lfFaceName, 'F', 31);
    ExpectSameFont(FontOf(sheet().m_pFont), expected, "short text");
}

int CALLBACK KeepFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM data)
{
    if ((type & TRUETYPE_FONTTYPE) != 0 && font->lfFaceName[0] != '@')
        *reinterpret_cast<std::string*>(data) = font->lfFaceName;
    return 1;
}

// A face the font dialog lists, and not the one it would choose by itself.
std::string LastTrueTypeFace()
{
    std::string face;
    LOGFONTA wanted = {};
    wanted.lfCharSet = DEFAULT_CHARSET;
    HDC screen = GetDC(nullptr);
    EnumFontFamiliesExA(screen, &wanted, KeepFace, reinterpret_cast<LPARAM>(&face), 0);
    ReleaseDC(nullptr, screen);
    return face;
}

TEST_F(ListFont, OkStoresTheChosenFontAndKeepsTheFontObject)
{
    const std::string face = LastTrueTypeFace();
    ASSERT_FALSE(face.empty());
    LOGFONTA start = Font(-16, 400, 0, ANSI_CHARSET, DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
    StoreString("Font", FormatFontFields(start).str());
    StoreString("FaceName", face);
    OpenWindow();
    CFont* font = sheet().m_pFont;
    ASSERT_NE(font, nullptr);

    for (int choice = 0; choice < 2; ++choice) {
        DialogAnswer answer(sheet().m_hWnd, IDOK);
        sheet().SendMessage(WM_COMMAND, ID_VIEW_FONT, 0);
        ASSERT_EQ(answer.answered(), 1);
        EXPECT_EQ(sheet().m_pFont, font) << "the font object is reused";
        LOGFONTA chosen = FontOf(sheet().m_pFont);
        EXPECT_EQ(chosen.lfFaceName, face) << "the dialog started from the list font";
        EXPECT_EQ(StoredString("Font"), FormatFontFields(chosen).str());
        EXPECT_EQ(StoredString("FaceName"), face);
    }

    LOGFONTA chosen = FontOf(sheet().m_pFont);
    CloseWindow();
    OpenWindow();
    ExpectSameFont(FontOf(sheet().m_pFont), chosen, "the next start");
}

TEST_F(ListFont, OkWithoutAListFontCreatesOne)
{
    OpenWindow();
    ASSERT_EQ(sheet().m_pFont, nullptr);
    DialogAnswer answer(sheet().m_hWnd, IDOK);
    sheet().OnViewFont();
    ASSERT_EQ(answer.answered(), 1);
    ASSERT_NE(sheet().m_pFont, nullptr);
    EXPECT_EQ(StoredString("Font"), FormatFontFields(FontOf(sheet().m_pFont)).str());
}

TEST_F(ListFont, CancelChangesNeitherTheFontNorTheRegistry)
{
    OpenWindow();
    {
        DialogAnswer answer(sheet().m_hWnd, IDCANCEL);
        sheet().OnViewFont();
        ASSERT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(sheet().m_pFont, nullptr);
    EXPECT_EQ(StoredString("Font"), "<missing>");
    EXPECT_EQ(StoredString("FaceName"), "<missing>");
    CloseWindow();

    LOGFONTA start = Font(-16, 400, 0, ANSI_CHARSET, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
    StoreString("Font", FormatFontFields(start).str());
    StoreString("FaceName", "Tahoma");
    OpenWindow();
    CFont* font = sheet().m_pFont;
    HGDIOBJ handle = font->m_hObject;
    {
        DialogAnswer answer(sheet().m_hWnd, IDCANCEL);
        sheet().OnViewFont();
        ASSERT_EQ(answer.answered(), 1);
    }
    EXPECT_EQ(sheet().m_pFont, font);
    EXPECT_EQ(sheet().m_pFont->m_hObject, handle);
    EXPECT_EQ(StoredString("Font"), FormatFontFields(start).str());
}
}

namespace {
// tmHeight + tmExternalLeading of the font, as the pages size their lines.
int LineHeightOf(HFONT font)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(screen, &metrics);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return metrics.tmHeight + metrics.tmExternalLeading;
}

HFONT FontOfWindow(HWND window)
{
    return reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0));
}

TEST_F(ListFont, TheStoredFontReachesEachDumpListWhenItsPageIsFirstShownButNotTheLXList)
{
    LOGFONTA stored = Font(-24, 400, 0, ANSI_CHARSET, DEFAULT_QUALITY, DEFAULT_PITCH, "Tahoma");
    StoreString("Font", FormatFontFields(stored).str());
    StoreString("FaceName", stored.lfFaceName);
    OpenWindow();
    ASSERT_NE(sheet().m_pFont, nullptr);
    HFONT listFont = *sheet().m_pFont;
    const int lineHeight = LineHeightOf(listFont);
    ASSERT_EQ(m_window->prefixPage.m_hWnd, nullptr) << "the later pages are not made yet";

    struct Case
    {
        const char* what;
        int page;
        const CWindowHandle* control;
        bool lineHeightSet;
    };
    InspectorWindow& w = *m_window;
    const Case cases[] = {
        {"Info list", PAGE_INFO, &w.infoPage.m_lstGeneral, false},
        {"Info tree", PAGE_INFO, &w.infoPage.m_tree, false},
        {"Prefix packets", PAGE_PREFIX, &w.prefixPage.m_lstPackets, true},
        {"Prefix details", PAGE_PREFIX, &w.prefixPage.m_lstDetails, true},
        {"Codes list", PAGE_CODES, &w.codesPage.m_lstCodes, true},
        {"Codes details", PAGE_CODES, &w.codesPage.m_lstDetails, true},
        {"Corruption list", PAGE_CORRUPTION, &w.corruptionPage.m_lstSummary, true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(sheet().SetActivePage(c.page)) << c.what;
        ASSERT_NE(c.control->m_hWnd, nullptr) << c.what;
        EXPECT_EQ(FontOfWindow(*c.control), listFont) << c.what;
        if (c.lineHeightSet) {
            EXPECT_EQ(SendMessageA(*c.control, LB_GETITEMHEIGHT, 0, 0), lineHeight) << c.what;
        }
    }

    ASSERT_TRUE(sheet().SetActivePage(PAGE_LX));
    HWND lxList = w.lxPage.m_lstCodes;
    EXPECT_NE(FontOfWindow(lxList), listFont);
    EXPECT_EQ(FontOfWindow(lxList), FontOfWindow(w.lxPage)) << "the LX list keeps the dialog font";
    EXPECT_NE(SendMessageA(lxList, LB_GETITEMHEIGHT, 0, 0), lineHeight);
}
}
