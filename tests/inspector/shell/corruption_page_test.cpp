/*
 * Opens generated sample files in the sheet and compares the corruption page's summary list, both
 * its text and the number stored with each line, with what the check of that document should leave
 * there. The tests then probe what happens around the check: which refreshes run it again, whether
 * a new sheet font reaches the list, and what a double click does on a line without a target.
 */
#include "page_driver.h"
#include "sample_files.h"

#include "inspector/shell/resource.h"

namespace {
using CorruptionPage = PageTest;

const Lines NO_CORRUPTION = {"No Corruption Detected"};

TEST_F(CorruptionPage, SaysNoCorruptionWithoutAFileAndAfterAClose)
{
    SampleFile sound(SoundDocument());
    OpenAndVisitPages();
    EXPECT_EQ(ListLines(corruption().m_lstSummary), NO_CORRUPTION);

    sheet().OpenFile(sound.path());
    EXPECT_EQ(ListLines(corruption().m_lstSummary), Lines{"Document is OK"}) << "the recount's verdict stands alone";
    sheet().CloseFile();
    EXPECT_EQ(ListLines(corruption().m_lstSummary), NO_CORRUPTION);
}

TEST_F(CorruptionPage, ListsTheRecountsMismatchesAsLinksToTheirPackets)
{
    SampleFile miscounted(MiscountedDocument());
    OpenWindow(miscounted.path());
    ShowPage(PAGE_CORRUPTION);
    EXPECT_EQ(ListLines(corruption().m_lstSummary),
              (Lines{"Prefix ID#0002 Use Packet=3, Calc=0 Hidden Packet=0, Calc=0. Type (Desired Font)",
                     "Document CORRUPT"}));
    // A link line stores its packet number together with LINE_LINK, so packet 2 gives 2 |
    // LINE_LINK. The verdict line stores 0 and leads nowhere.
    EXPECT_EQ(ListItemData(corruption().m_lstSummary), (ItemData{2 | LINE_LINK, 0}));
}

TEST_F(CorruptionPage, ListsTheGraphicsWalksErrorsWithTheirRecordNumbers)
{
    SampleFile damaged(DamagedGraphics().build(), ".lxg");
    SampleFile sound(SoundGraphics().build(), ".lxg");
    OpenAndVisitPages();

    sheet().OpenFile(damaged.path());
    EXPECT_EQ(ListLines(corruption().m_lstSummary),
              (Lines{"Expected Record Length of 4, got 6.",
                     "Warning:  All data not read in previous record, 2 bytes left over.",
                     "Expected Record Length of 4, got 6.",
                     "Warning:  All data not read in previous record, 2 bytes left over."}));
    // Each bad record gives two lines with the same number: the length mismatch and the warning
    // about its 6 - 4 = 2 bytes left over.
    EXPECT_EQ(ListItemData(corruption().m_lstSummary),
              (ItemData{2 | LINE_ERROR, 2 | LINE_ERROR, 4 | LINE_ERROR, 4 | LINE_ERROR}));

    sheet().OpenFile(sound.path());
    EXPECT_EQ(ListLines(corruption().m_lstSummary), NO_CORRUPTION) << "a sound graphics file has no verdict line";
}

TEST_F(CorruptionPage, RunsTheCheckOnlyWhenTheDocumentChanges)
{
    SampleFile sound(SoundDocument());
    OpenWindow(sound.path());
    ShowPage(PAGE_CORRUPTION);
    // A line the check would not write: it stays until the check runs again.
    corruption().m_lstSummary.AddString("marker");
    // None of these three refreshes may rebuild the list, or the marker would be lost.
    sheet().RefreshAll(REFRESH_HEX);
    sheet().RefreshAll(REFRESH_FONT);
    sheet().RefreshAll(REFRESH_PRINT);
    EXPECT_EQ(ListLines(corruption().m_lstSummary), (Lines{"Document is OK", "marker"}));
    sheet().RefreshAll(REFRESH_DOCUMENT);
    EXPECT_EQ(ListLines(corruption().m_lstSummary), Lines{"Document is OK"});
}

TEST_F(CorruptionPage, TakesTheSheetsListFontAndItsLineHeight)
{
    OpenAndVisitPages();
    LOGFONTA logFont = {};
    // A negative height asks for a character height in pixels. 40 is large enough that the bound
    // of 30 below can't be met by a list that kept small rows.
    logFont.lfHeight = -40;
    lstrcpyA(logFont.lfFaceName, "Courier New");
    sheet().m_pFont = new CFont;
    ASSERT_TRUE(sheet().m_pFont->CreateFontIndirect(&logFont));
    sheet().RefreshAll(REFRESH_FONT);

    CListBox& list = corruption().m_lstSummary;
    EXPECT_EQ(list.GetFont(), static_cast<HFONT>(*sheet().m_pFont));
    HDC dc = GetDC(list.m_hWnd);
    // Text metrics describe the font selected into the context, so the sheet's font goes in for
    // the measurement and comes out before the context is released.
    HGDIOBJ old = SelectObject(dc, *sheet().m_pFont);
    TEXTMETRICA metrics = {};
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(list.m_hWnd, dc);
    EXPECT_EQ(list.GetItemHeight(0), metrics.tmHeight + metrics.tmExternalLeading);
    EXPECT_GT(list.GetItemHeight(0), 30);
}

TEST_F(CorruptionPage, ADoubleClickOnALineThatPointsNowhereDoesNothing)
{
    SampleFile miscounted(MiscountedDocument());
    OpenWindow(miscounted.path());
    ShowPage(PAGE_CORRUPTION);
    DoubleClick(corruption().m_lstSummary, 1);  // "Document CORRUPT"
    EXPECT_TRUE(sheet().m_backHistory.empty());
    EXPECT_FALSE(BackEnabled());
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_CORRUPTION);

    // Without a selection the list reports -1 as its current line. The notification goes straight
    // to the page, packed as a list box sends it: control id in the low word, code in the high
    // word.
    corruption().m_lstSummary.SetCurSel(-1);
    corruption().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CORRUPTION_LIST, LBN_DBLCLK),
                             reinterpret_cast<LPARAM>(corruption().m_lstSummary.m_hWnd));
    EXPECT_TRUE(sheet().m_backHistory.empty()) << "no selection, no jump";
}
}
