/*
 * Exercises the Codes page inside the test process: which codes are listed under a filter, where
 * the selection goes after a rebuild, the details in both formats, jumps to packets and back,
 * fonts and printing. Most tests open one small document whose offsets are known, click real
 * controls, and compare list text and item data. Item data ties it together: it holds a code's
 * file offset plus flag bits, and the tests find lines and follow the selection through it.
 */
#include "shell_fixture.h"

#include "page_lists.h"

#include "inspector/docformat/dump_sinks.h"
#include "inspector/shell/resource.h"
#include "framework/gdi.h"
#include "tests/inspector/fixtures/area_bytes.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/inspector/fixtures/graphics_builder.h"
#include "tests/inspector/fixtures/print_capture.h"
#include "tests/support/temp_file.h"

#include <algorithm>

namespace {
using Data = std::vector<DWORD>;

// First hex line of the font change: 16 of its 17 bytes, with the size 0x0011 stored low byte
// first near both ends. The 17th byte falls on a second line.
const char kTopMarginHex[] = "D4 1A 11 00 80 02 01 00  02 00 02 00 11 22 11 00 ";

// Offsets in the document area of LetterDocument().
enum : DWORD
{
    AT_AB = 0,
    AT_SPACE = 2,
    AT_INVALID_START = 3,
    AT_GONE = 8,
    AT_INVALID_END = 12,
    AT_FONT = 17,
    // 17 + 17: the font change holds 10 bytes of content and 7 of framing. Any edit to
    // LetterDocument() shifts the offsets after it, so both must change together.
    AT_END = 34,
};

// Text, a single-byte code, a word of invalid text between its markers, a
// font change that refers to packets 1 and 2, and text again.
DocumentBuilder LetterDocument()
{
    // The order matters: the references in the font change are numbers 1 and 2, and the details
    // name them as Initial Font and Desired Font.
    DocumentBuilder builder;
    builder.addPacket(Packet(0x25));
    builder.addPacket(Packet(0x55));
    builder.documentArea = Area("Ab") + Bytes{0x20} + Bytes{0xF1, 0x00, 0x01, 0x00, 0xF1} + Area("gone") +
                           Bytes{0xF1, 0x01, 0x01, 0x00, 0xF1} +
                           Function(0xD4, 0x1A, {0x80, 0x02, 0x01, 0x00, 0x02, 0x00, 0x02, 0x00, 0x11, 0x22}) +
                           Area("end");
    return builder;
}

DWORD AreaStart(const DocumentBuilder& builder)
{
    // The document area is the last part of a built file, so its start is the total size less its
    // own.
    return static_cast<DWORD>(builder.build().size() - builder.documentArea.size());
}

// A line without the characters of a hex line's right column, which the
// printer's context holds in its own code page.
std::string HexAndText(const std::string& line)
{
    // Shorter lines come back whole, so this works on formatted lines as well as hex ones.
    return line.substr(0, 50);
}

class CodesPageTest : public ShellTest
{
protected:
    CCodesPage& page() { return m_window->codesPage; }
    CListBox& codes() { return page().m_lstCodes; }
    CListBox& details() { return page().m_lstDetails; }

    // The window with the Codes page shown, then the file opened.
    void Show(const Bytes& file)
    {
        m_file.write(file);
        OpenWindow();
        sheet().SetActivePage(PAGE_CODES);
        PumpMessages();
        sheet().OpenFile(m_file.path().c_str());
        ASSERT_NE(sheet().m_pDoc, nullptr);
    }

    // What a user's click on a check box of the page does.
    void Click(int id) { SendMessageA(page().GetDlgItem(id), BM_CLICK, 0, 0); }
    bool Checked(int id) { return IsDlgButtonChecked(page().m_hWnd, id) == BST_CHECKED; }
    void ChooseLine(int line) { ClickLine(codes(), line); }
    // Finds the line of a code by its offset. The flag bits are masked off first, since a code in
    // invalid text carries LINE_INVALID_TEXT and would not compare equal. Gives -1 when the code
    // is filtered out, the same value as LB_ERR.
    int LineAt(DWORD areaOffset)
    {
        Data data = ListItemData(codes());
        for (size_t i = 0; i < data.size(); ++i)
            if ((data[i] & LINE_TARGET_MASK) == m_area + areaOffset)
                return static_cast<int>(i);
        return -1;
    }
    // Formatted details: the sheet starts in hex.
    void ShowFormatted()
    {
        if (Checked(IDC_HEX_DISPLAY))
            Click(IDC_HEX_DISPLAY);
        ASSERT_FALSE(sheet().m_bHex);
    }
    void SetFilter(bool on)
    {
        // A click toggles the box, so it is sent only when the state differs. Asking for the
        // current state therefore does not rebuild the list.
        if (Checked(IDC_FILTER_CODES) != on)
            Click(IDC_FILTER_CODES);
        ASSERT_EQ(page().m_bFilterCodes, on ? TRUE : FALSE);
    }

    TempFile m_file;
    // Holds for LetterDocument() alone; with another document open, LineAt would search for the
    // wrong offsets.
    DWORD m_area = AreaStart(LetterDocument());
};

TEST_F(CodesPageTest, FilterCodesAppliesTheMasksOnlyWhileItIsOn)
{
    Show(LetterDocument().build());
    const Lines every = {"Text:'Ab'",
                         "Single byte Code 0x20   Mapped at Pos: 32\n",
                         "FixedLen code: F1 00 0001 F1  Level: 1",
                         "Text:'gone'",
                         "FixedLen code: F1 01 0001 F1  Level: 1",
                         "Font Face Change",
                         "Text:'end'"};
    // The bit is set on the start marker, the text "gone" and the end marker, and it is clear
    // again from the font change on.
    const DWORD invalid = LINE_INVALID_TEXT;
    const Data everyOffset = {AT_AB, AT_SPACE, AT_INVALID_START | invalid, AT_GONE | invalid,
                              AT_INVALID_END | invalid, AT_FONT, AT_END};
    struct Case
    {
        const char* what;
        bool filter;
        FilterMasks masks;
        Lines lines;
        Data offsets;  // from the document area's start, with the invalid-text bit
    };
    // The second and third rows differ only in the bit 0x80000000, and that bit is what lets
    // "gone" through. In the first row the filter is off, so the same masks must hide nothing.
    const Case cases[] = {
        {"off: the masks do not count", false, {0, 0x80000004}, every, everyOffset},
        {"text with invalid text", true, {0, 0x80000004}, {"Text:'Ab'", "Text:'gone'", "Text:'end'"},
         {AT_AB, AT_GONE | invalid, AT_END}},
        {"text without invalid text", true, {0, 0x04}, {"Text:'Ab'", "Text:'end'"}, {AT_AB, AT_END}},
        {"character group and fixed-length codes", true, {0x10, 0x10}, {"Font Face Change"}, {AT_FONT}},
        {"everything", true, FILTER_ALL, every, everyOffset},
    };
    for (const Case& c : cases) {
        sheet().m_codeMasks = c.masks;
        // Changing m_codeMasks rebuilds nothing by itself. Going to the opposite state and back
        // guarantees a click that ends in the wanted state, even when the previous row left the
        // filter there.
        SetFilter(!c.filter);
        SetFilter(c.filter);
        EXPECT_EQ(ListLines(codes()), c.lines) << c.what;
        Data offsets;
        // Taking off the area's start leaves the small offsets of the enum, with the flag bit
        // still in place to be compared.
        for (DWORD data : ListItemData(codes()))
            offsets.push_back(data - m_area);
        EXPECT_EQ(offsets, c.offsets) << c.what;
    }
}

// When the list is rebuilt, the line numbers change, so the place is kept by offset. If the
// selected code is now hidden, the first listed one after it is taken; if none follows, nothing is
// selected.
TEST_F(CodesPageTest, ARebuiltListKeepsThePlace)
{
    Show(LetterDocument().build());
    struct Case
    {
        const char* what;
        DWORD selectedBefore;  // area offset; LB_ERR: no selection
        FilterMasks masks;
        int selectedAfter;  // area offset; LB_ERR: no selection
    };
    // With text alone listed, "gone" at 8 is hidden and the next line is "end" at 34. With the
    // font change alone, the code at 2 moves on to 17, while a selection at 34 finds nothing
    // behind it.
    const Case cases[] = {
        {"still listed: the same line", AT_END, {0, 0x04}, AT_END},
        {"hidden: the next listed line", AT_GONE, {0, 0x04}, AT_END},
        {"hidden: the next listed line, a function", AT_SPACE, {0x10, 0x10}, AT_FONT},
        {"no selection: line 0", static_cast<DWORD>(LB_ERR), {0, 0x04}, AT_AB},
        {"past every line: no selection", AT_END, {0x10, 0x10}, LB_ERR},
    };
    for (const Case& c : cases) {
        // The full list comes back first, otherwise a code hidden by the previous row could not be
        // chosen.
        SetFilter(false);
        if (c.selectedBefore == static_cast<DWORD>(LB_ERR))
            ChooseLine(-1);
        else
            ChooseLine(LineAt(c.selectedBefore));
        // Set before the filter goes on, because that click rebuilds the list with these masks.
        sheet().m_codeMasks = c.masks;
        SetFilter(true);
        int selected = codes().GetCurSel();
        if (c.selectedAfter == LB_ERR) {
            EXPECT_EQ(selected, LB_ERR) << c.what;
            // The details must follow the selection, so they are empty when there is none.
            EXPECT_EQ(details().GetCount(), 0) << c.what;
        } else {
            EXPECT_EQ(selected, LineAt(static_cast<DWORD>(c.selectedAfter))) << c.what;
            EXPECT_GT(details().GetCount(), 0) << c.what;
        }
    }
}

TEST_F(CodesPageTest, ASelectionNearTheEndOfALongListIsScrolledToTheMiddle)
{
    DocumentBuilder builder;
    builder.withIndex = false;
    // Each byte is a code of its own and gives one line, so line numbers equal area offsets.
    builder.documentArea = Bytes(400, 0x81);
    Show(builder.build());
    ASSERT_EQ(codes().GetCount(), 400);
    RECT client;
    codes().GetClientRect(&client);
    int visible = (client.bottom - client.top) / codes().GetItemHeight(0);
    ASSERT_GT(visible, 2);

    for (int line : {300, 1, 399}) {
        ChooseLine(line);
        page().Refresh(REFRESH_DOCUMENT);
        EXPECT_EQ(codes().GetCurSel(), line);
        int wanted = std::min(std::max(line - visible / 2, 0), 400 - visible);
        EXPECT_EQ(codes().GetTopIndex(), wanted) << line;
    }
}

TEST_F(CodesPageTest, DetailsInFormattedAndHexWithoutRebuildingTheList)
{
    Show(LetterDocument().build());
    ShowFormatted();
    ChooseLine(LineAt(AT_FONT));
    Lines lines = ListLines(details());
    Data data = ListItemData(details());
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "Variable Len Code: 0xD41A");
    EXPECT_EQ(lines[1], "Function Size: 0x0011");
    EXPECT_EQ(lines[5], "        PFX Ref 0 is ID 0x0001 (Initial Font)");
    EXPECT_EQ(lines[6], "        PFX Ref 1 is ID 0x0002 (Desired Font)");
    EXPECT_EQ(data[5], 1 | LINE_LINK);
    EXPECT_EQ(data[6], 2 | LINE_LINK);

    // A line the list would lose if it were rebuilt.
    codes().AddString("marker");
    Click(IDC_HEX_DISPLAY);
    EXPECT_TRUE(sheet().m_bHex);
    EXPECT_EQ(codes().GetText(codes().GetCount() - 1), "marker");
    EXPECT_EQ(codes().GetCurSel(), LineAt(AT_FONT));
    // 17 bytes at 16 to a line make two lines.
    ASSERT_EQ(details().GetCount(), 2);
    // sizeof counts the terminator, so one is taken off to compare just the visible characters.
    EXPECT_EQ(details().GetText(0).substr(0, sizeof kTopMarginHex - 1), kTopMarginHex);

    Click(IDC_HEX_DISPLAY);
    EXPECT_EQ(ListLines(details()), lines);
    EXPECT_EQ(codes().GetText(codes().GetCount() - 1), "marker");

    ChooseLine(LineAt(AT_AB));
    EXPECT_EQ(ListLines(details()), Lines{"'Ab'"});
    ChooseLine(-1);
    EXPECT_EQ(details().GetCount(), 0);
}

TEST_F(CodesPageTest, AReferenceJumpsToItsPacketAndBackReturnsToTheCode)
{
    Show(LetterDocument().build());
    ShowFormatted();
    int fontLine = LineAt(AT_FONT);
    ChooseLine(fontLine);
    Lines fontDetails = ListLines(details());

    // A line that is not a link jumps nowhere.
    DoubleClickLine(details(), 0);
    EXPECT_TRUE(sheet().m_backHistory.empty());
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_CODES);

    DoubleClickLine(details(), 6);
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_PREFIX);
    EXPECT_EQ(m_window->prefixPage.m_lstPackets.GetCurSel(), 2);
    ASSERT_EQ(sheet().m_backHistory.size(), 1u);
    EXPECT_EQ(sheet().m_backHistory[0].page, PAGE_CODES);
    EXPECT_EQ(sheet().m_backHistory[0].index, fontLine);
    EXPECT_TRUE(sheet().m_btnBack.IsWindowEnabled());

    // Another line selected meanwhile: Back selects the noted one again.
    codes().SetCurSel(0);
    // SetCurSel sends no notification, so the details are emptied by hand. Whatever shows up
    // afterwards was put there by Back.
    details().ResetContent();
    sheet().SendMessage(WM_COMMAND, IDC_BACK);
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_CODES);
    EXPECT_EQ(codes().GetCurSel(), fontLine);
    EXPECT_EQ(ListLines(details()), fontDetails);
    EXPECT_FALSE(sheet().m_btnBack.IsWindowEnabled());
}

TEST_F(CodesPageTest, AGraphicsFileListsItsRecords)
{
    ByteWriter start;
    start.u16(1200).u16(1200).u8(0);
    // Two rectangles of four words each, between the 5 bytes before them and the final word: 23
    // bytes of start data.
    for (int rect = 0; rect < 2; ++rect)
        start.u16(0).u16(0).u16(800).u16(600);
    start.u16(12);
    GfxFileBuilder file;
    // The second record announces one associated record, so it is listed with the marker 1 and the
    // pen size after it is nested with a dash.
    file.records.rec(2, 0x01, 0, start.bytes)
        .rec(3, 0x3F, 1, {1, 2, 3})
        .rec(3, 0x2B, 0, {1, 0, 2, 0})
        .rec(2, 0x02, 0, {});
    m_file.write(file.build());
    OpenWindow(("\"" + m_file.path() + "\"").c_str());
    ASSERT_EQ(sheet().m_header.fileType, FILETYPE_GRAPHICS);
    sheet().SetActivePage(PAGE_CODES);
    PumpMessages();

    EXPECT_EQ(ListLines(codes()), (Lines{"Start LXG Data: ", "1Pen Texture: ", "-Pen Size: ", "End LXG Data: "}));
    Data offsets;
    for (size_t i = 0; i < 4; ++i)
        offsets.push_back(file.recordOffset(i));
    EXPECT_EQ(ListItemData(codes()), offsets);
    EXPECT_EQ(codes().GetCurSel(), 0);

    ShowFormatted();
    ChooseLine(2);
    Lines lines = ListLines(details());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Pen Size: ");

    // Records are filtered by their own masks, not by m_codeMasks. Clearing the lowest bit of the
    // second mask hides the start record and no other.
    sheet().m_recordMasks = {0xFFFFFFFF, ~DWORD{1}};
    SetFilter(true);
    EXPECT_EQ(ListLines(codes()), (Lines{"1Pen Texture: ", "-Pen Size: ", "End LXG Data: "}));
    EXPECT_EQ(codes().GetCurSel(), 1);
    EXPECT_EQ(ListLines(details()), lines);
}

TEST_F(CodesPageTest, WithNoFileOpenOnlyNoFileOpenIsListed)
{
    OpenWindow();
    sheet().SetActivePage(PAGE_CODES);
    PumpMessages();
    EXPECT_EQ(ListLines(codes()), Lines{"No File Open"});
    // The placeholder stands for no code, so choosing it must leave the details empty. Opening a
    // file replaces it, and closing the file brings it back.
    ChooseLine(0);
    EXPECT_EQ(details().GetCount(), 0);

    m_file.write(LetterDocument().build());
    sheet().OpenFile(m_file.path().c_str());
    EXPECT_EQ(codes().GetCount(), 7);
    EXPECT_GT(details().GetCount(), 0);
    sheet().CloseFile();
    EXPECT_EQ(ListLines(codes()), Lines{"No File Open"});
    EXPECT_EQ(details().GetCount(), 0);
}

TEST_F(CodesPageTest, FilterCodesIsKeptForTheNextRun)
{
    OpenWindow();
    sheet().SetActivePage(PAGE_CODES);
    EXPECT_FALSE(Checked(IDC_FILTER_CODES));
    Click(IDC_FILTER_CODES);
    CloseWindow();
    EXPECT_EQ(StoredDword("Settings", "Filter Codes"), 1u);

    OpenWindow();
    // The setting is in the member as soon as the window opens; the check box can be asked only
    // after its page has been shown. The second half turns the filter off to prove that a stored 1
    // is overwritten as well.
    EXPECT_TRUE(page().m_bFilterCodes);
    sheet().SetActivePage(PAGE_CODES);
    EXPECT_TRUE(Checked(IDC_FILTER_CODES));
    Click(IDC_FILTER_CODES);
    CloseWindow();
    EXPECT_EQ(StoredDword("Settings", "Filter Codes"), 0u);
}

TEST_F(CodesPageTest, TheListFontSetsBothListsAndTheirLineHeight)
{
    OpenWindow();
    sheet().SetActivePage(PAGE_CODES);
    LOGFONTA logFont = {};
    // A negative height asks for the character height, without the internal leading.
    logFont.lfHeight = -29;
    lstrcpyA(logFont.lfFaceName, "Courier New");
    delete sheet().m_pFont;
    sheet().m_pFont = new CFont;
    ASSERT_TRUE(sheet().m_pFont->CreateFontIndirect(&logFont));
    // Swapping the pointer alone changes nothing on screen; this call hands the new font to both
    // lists and sets their line height.
    page().Refresh(REFRESH_FONT);

    TEXTMETRICA metrics = {};
    {
        // Measures the font in the list's own device context and selects the old font back before
        // the context is released. The line height must equal the text height plus the external
        // leading.
        CClientDC dc(codes().m_hWnd);
        HGDIOBJ old = dc.SelectObject(sheet().m_pFont);
        dc.GetTextMetrics(&metrics);
        dc.SelectObject(old);
    }
    for (CListBox* list : {&codes(), &details()}) {
        EXPECT_EQ(list->GetFont(), static_cast<HFONT>(*sheet().m_pFont));
        EXPECT_EQ(list->GetItemHeight(0), metrics.tmHeight + metrics.tmExternalLeading);
    }
}

TEST_F(CodesPageTest, PrintingReRunsTheSelectedDetailOnThePrinter)
{
    Show(LetterDocument().build());
    ShowFormatted();
    ChooseLine(LineAt(AT_FONT));
    Lines shown = ListLines(details());
    Data shownData = ListItemData(details());

    // Prints the current selection to a fresh capture and returns the lines that arrived. g_print
    // switches the output to the printer for the one Refresh and is cleared straight after, so
    // later details go to the screen again.
    auto print = [&] {
        PrintCapture printer;
        g_print = {printer.dc(), 20, 20};
        // As the recount leaves it.
        g_hDetailList = nullptr;
        page().Refresh(REFRESH_PRINT);
        g_print = {nullptr, 0, 0};
        Lines printed;
        for (const PrintedLine& line : printer.finish())
            printed.push_back(HexAndText(line.text));
        return printed;
    };
    // Every line goes to paper, the subfunction's too; the screen keeps its lines.
    Lines expected;
    // The printed lines are derived from those on screen, cut in the same way, so both sides lose
    // the same columns.
    for (const std::string& line : shown)
        expected.push_back(HexAndText(line));
    EXPECT_EQ(print(), expected);
    EXPECT_EQ(ListLines(details()), shown);
    EXPECT_EQ(ListItemData(details()), shownData);

    // Without a selected code there is no detail to run again, so nothing reaches the printer.
    ChooseLine(-1);
    EXPECT_TRUE(print().empty());
}
}
