// Create 3rd Party Code as a user runs it: the fragment the word processor
// takes in on token 19, and the user's clipboard before and after, format by
// format.
#include "tests/extensions/tagsmith/clipboard_contents.h"
#include "tests/extensions/tagsmith/fragment_bytes.h"
#include "tests/extensions/tagsmith/other_program_clipboard.h"
#include "tests/extensions/tagsmith/tagsmith_session.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
const WORD kTakeFragment = 19;
const WORD kDocumentName = 0xC025;
const char kSaveQuestion[] =
    "The memory required to restore then entire Clipboard contents is not available.  Continue?";

class CreateCode : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(m_session.status(), LoadStatus::Loaded);
        TokenReply take;
        take.takeClipboardFragment = true;
        host().Script(kTakeFragment, take);
    }

    ExtensionHost& host() { return m_session.host(); }

    // Types text into a new Create dialog and clicks Create.
    void Create(const std::string& text)
    {
        HWND dialog = m_session.OpenCreate();
        ASSERT_TRUE(dialog);
        SetDlgItemTextA(dialog, kTextEdit, text.c_str());
        SendClick(dialog, IDOK);
        EXPECT_FALSE(IsWindow(dialog)) << "the dialog ends after one Create";
    }

    void ExpectNothingLeaked()
    {
        EXPECT_EQ(host().outstandingRetVals(), 0);
        EXPECT_EQ(host().freeCounts().errors(), 0);
    }

    // The user's clipboard: a text, the word processor's own fragment they
    // copied, and a format of another program.
    ClipboardContents UsersClipboard()
    {
        return {{CF_TEXT, TextBytes("hello")}, {m_documentFormat, FragmentBytes("copied")}, {TestFormat(1), {7, 8, 9}}};
    }

    TagsmithSession m_session;
    UINT m_documentFormat = RegisterClipboardFormatA("Lexaro 7 Document Fragment");
};

TEST_F(CreateCode, TheWordProcessorTakesTheExactFragmentAndTheUsersClipboardComesBack)
{
    WriteClipboard(nullptr, UsersClipboard());
    const ClipboardContents before = ReadClipboard();
    ASSERT_GE(before.size(), 3u);

    Create("abc");

    ASSERT_EQ(host().takenFragments().size(), 1u);
    EXPECT_EQ(host().takenFragments()[0], kAbcFragment);
    EXPECT_EQ(host().SentTokenIds(), (std::vector<WORD>{kDocumentName, kTakeFragment}));
    EXPECT_EQ(host().sentTokens()[1].token().dwParmCount, 0u);
    EXPECT_EQ(ReadClipboard(), before);
    EXPECT_TRUE(m_session.boxes().boxes().empty());
    ExpectNothingLeaked();
}

TEST_F(CreateCode, AnEmptyClipboardIsEmptyAgainAfterwards)
{
    WriteClipboard(nullptr, {});
    Create("abc");
    EXPECT_EQ(host().takenFragments().at(0), kAbcFragment);
    EXPECT_EQ(ReadClipboard(), ClipboardContents()) << "the fragment does not stay behind";
}

TEST_F(CreateCode, TheTextIsCutAtTheEditLimit)
{
    HWND dialog = m_session.OpenCreate();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(GetFocus(), GetDlgItem(dialog, kTextEdit));
    SetDlgItemTextA(dialog, kTextEdit, std::string(kTpcTextMax + 20, 'w').c_str());
    SendDlgItemMessageA(dialog, kTextEdit, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>("xyz"));
    SendClick(dialog, IDOK);
    ASSERT_EQ(host().takenFragments().size(), 1u);
    EXPECT_EQ(host().takenFragments()[0].size(), TPCClipDataSize(kTpcTextMax));
}

TEST_F(CreateCode, CancelSendsNothingAndLeavesTheClipboard)
{
    WriteClipboard(nullptr, UsersClipboard());
    const ClipboardContents before = ReadClipboard();
    HWND dialog = m_session.OpenCreate();
    ASSERT_TRUE(dialog);
    SendClick(dialog, IDCANCEL);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(host().SentTokenIds(), (std::vector<WORD>{kDocumentName}));
    EXPECT_EQ(ReadClipboard(), before);
}

TEST_F(CreateCode, ManyFormatsAllComeBackInTheirOrder)
{
    ClipboardContents many = {{CF_TEXT, TextBytes("many")}};
    for (int i = 0; i < 40; ++i)
        many.push_back({TestFormat(100 + i), std::vector<BYTE>(size_t(i + 1), BYTE(i))});
    WriteClipboard(nullptr, many);
    const ClipboardContents before = ReadClipboard();
    ASSERT_GE(before.size(), 41u);

    Create("abc");

    EXPECT_EQ(ReadClipboard(), before);
    EXPECT_EQ(host().takenFragments().at(0), kAbcFragment);
}

TEST_F(CreateCode, PicturesComeBackAsCopiesInTheirOrder)
{
    const BYTE bits[8] = {0xF0, 0, 0x0F, 0, 0xAA, 0, 0x55, 0};
    HDC recorder = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    Rectangle(recorder, 1, 2, 30, 40);
    HDC oldRecorder = CreateMetaFileA(nullptr);
    Ellipse(oldRecorder, 3, 4, 50, 60);
    HGLOBAL picture = GlobalAlloc(GMEM_MOVEABLE, sizeof(METAFILEPICT));
    *static_cast<METAFILEPICT*>(GlobalLock(picture)) = {MM_ANISOTROPIC, 500, 600, CloseMetaFile(oldRecorder)};
    GlobalUnlock(picture);
    LOGPALETTE palette = {0x300, 1, {{10, 20, 30, 0}}};
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_BITMAP, CreateBitmap(8, 4, 1, 1, bits));
    SetClipboardData(CF_ENHMETAFILE, CloseEnhMetaFile(recorder));
    SetClipboardData(CF_DSPMETAFILEPICT, picture);
    SetClipboardData(CF_PALETTE, CreatePalette(&palette));
    CloseClipboard();
    const ClipboardContents before = ReadClipboard();
    for (UINT format : {UINT(CF_BITMAP), UINT(CF_ENHMETAFILE), UINT(CF_DSPMETAFILEPICT), UINT(CF_PALETTE)})
        EXPECT_NE(std::find_if(before.begin(), before.end(),
                               [format](const ClipFormat& held) { return held.format == format && !held.bytes.empty(); }),
                  before.end())
            << "format " << format;

    Create("abc");

    EXPECT_EQ(ReadClipboard(), before);
    EXPECT_TRUE(m_session.boxes().boxes().empty());
}

TEST_F(CreateCode, AClipboardAnotherProgramOwnsComesBackWithItsPromisedFormats)
{
    const UINT promised = TestFormat(2);
    const ClipboardContents given = {{CF_TEXT, TextBytes("theirs")}};
    {
        OtherProgramClipboard other(given, {{promised, {1, 2, 3, 4}}});
        Create("abc");
    }
    EXPECT_EQ(ClipboardBytes(CF_TEXT), TextBytes("theirs"));
    EXPECT_EQ(ClipboardBytes(promised), (std::vector<BYTE>{1, 2, 3, 4})) << "rendered by its owner and saved";
    EXPECT_EQ(host().takenFragments().at(0), kAbcFragment);
}

TEST_F(CreateCode, AClipboardHeldOpenElsewhereIsLeftAloneAfterABox)
{
    WriteClipboard(nullptr, UsersClipboard());
    const ClipboardContents before = ReadClipboard();
    {
        OtherProgramClipboard other({{CF_TEXT, TextBytes("busy")}});
        const ClipboardContents held = ReadClipboard();
        other.HoldOpen();
        Create("abc");
        other.Close();
        EXPECT_EQ(ReadClipboard(), held);
    }
    ASSERT_EQ(m_session.boxes().boxes().size(), 1u);
    EXPECT_EQ(m_session.boxes().boxes()[0].caption, "ERROR");
    EXPECT_NE(m_session.boxes().boxes()[0].text.find("in use by another program"), std::string::npos);
    EXPECT_TRUE(host().takenFragments().empty()) << "token 19 is not sent";
    EXPECT_EQ(host().SentTokenIds(), (std::vector<WORD>{kDocumentName}));
    ExpectNothingLeaked();
}

TEST_F(CreateCode, AFormatThatCannotBeHadIsTheUsersChoice)
{
    const UINT unrendered = TestFormat(3);
    struct Case
    {
        const char* name;
        int answer;
        bool inserted;
    };
    const Case cases[] = {{"Yes goes on without it", IDYES, true}, {"No stops", IDNO, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OtherProgramClipboard other({{CF_TEXT, TextBytes("kept")}}, {{unrendered, {}}});
        m_session.boxes().AnswerWith(c.answer);
        const size_t boxesBefore = m_session.boxes().boxes().size();
        const size_t takenBefore = host().takenFragments().size();

        Create("abc");

        ASSERT_EQ(m_session.boxes().boxes().size(), boxesBefore + 1);
        EXPECT_EQ(m_session.boxes().boxes().back(), (CaughtBox{"ERROR", kSaveQuestion}));
        EXPECT_EQ(host().takenFragments().size(), takenBefore + (c.inserted ? 1 : 0));
        EXPECT_EQ(ClipboardBytes(CF_TEXT), TextBytes("kept"));
    }
    ExpectNothingLeaked();
}

TEST_F(CreateCode, TheStatusLineNamesTheDocumentOnlyFromAString)
{
    struct Case
    {
        const char* name;
        TokenReply reply;
        const char* line;
    };
    TokenReply ansi;
    ansi.retType = eRetStringAnsi;
    ansi.text = "Report.lxd";
    TokenReply wide;
    wide.retType = eRetStringWord;
    wide.wideText = L"Wide name.lxd";
    TokenReply oem;
    oem.retType = eRetStringOem;
    oem.text = "\x81" "ber.lxd"; // u-umlaut in code page 437
    TokenReply integer;
    integer.retType = eRetInteger;
    integer.value = 0x41414141;
    TokenReply boolean;
    boolean.retType = eRetBoolean;
    boolean.value = 1;
    TokenReply none;
    TokenReply cellLeftNull;
    cellLeftNull.leaveCellNull = true;
    const Case cases[] = {
        {"8-bit string", ansi, "Current Doc: Report.lxd"},
        {"16-bit string", wide, "Current Doc: Wide name.lxd"},
        {"OEM string", oem, "Current Doc: \xFC" "ber.lxd"},
        {"integer", integer, "Current Doc: "},
        {"Boolean", boolean, "Current Doc: "},
        {"nothing returned", none, "Current Doc: "},
        {"no value stored", cellLeftNull, "Current Doc: "},
        {"unknown command", UnknownCommandReply(), "Current Doc: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host().Script(kDocumentName, c.reply);
        HWND create = m_session.OpenCreate();
        HWND find = m_session.OpenFind();
        ASSERT_TRUE(create && find);
        EXPECT_EQ(ControlText(create, kStatusBar), c.line);
        EXPECT_EQ(ControlText(find, kStatusBar), c.line);
        SendClick(create, IDCANCEL);
        SendClick(find, IDCANCEL);
    }
    ExpectNothingLeaked();
}
}
