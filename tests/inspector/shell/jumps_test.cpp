#include "page_driver.h"
#include "sample_files.h"

#include "inspector/shell/resource.h"

namespace {
constexpr DWORD PEN_SIZE_BIT = DWORD{1} << (0x2B - 0x21);

class Jumps : public PageTest
{
protected:
    void SetUp() override
    {
        PageTest::SetUp();
        DWORD formatted = 0;  // details with their link lines
        StoreValue("Settings", "Hex", REG_DWORD, &formatted, sizeof formatted);
    }

    // The codes list's line of the code or record at that file offset.
    int CodeLineAt(DWORD offset)
    {
        for (int line = 0; line < codes().m_lstCodes.GetCount(); ++line)
            if ((codes().m_lstCodes.GetItemData(line) & LINE_TARGET_MASK) == offset)
                return line;
        return -1;
    }
    int LinkLine(const CListBox& details)
    {
        for (int line = 0; line < details.GetCount(); ++line)
            if (details.GetItemData(line) & LINE_LINK)
                return line;
        return -1;
    }
    void ExpectPlace(int page, const CListBox& list, int line)
    {
        EXPECT_EQ(sheet().GetActiveIndex(), page);
        EXPECT_EQ(list.GetCurSel(), line);
    }
};

TEST_F(Jumps, AMismatchLineJumpsToItsPacketAndBackReturnsToIt)
{
    SampleFile linked(LinkedDocument());
    OpenWindow(linked.path());
    ShowPage(PAGE_CORRUPTION);
    ASSERT_EQ(ListItemData(corruption().m_lstSummary), (ItemData{3 | LINE_LINK, 0}))
        << ::testing::PrintToString(ListLines(corruption().m_lstSummary));
    EXPECT_FALSE(BackEnabled());

    DoubleClick(corruption().m_lstSummary, 0);
    ExpectPlace(PAGE_PREFIX, prefix().m_lstPackets, 3);
    EXPECT_NE(ListLines(prefix().m_lstDetails), Lines{}) << "the packet's details are shown";
    EXPECT_TRUE(BackEnabled());

    PressBack();
    ExpectPlace(PAGE_CORRUPTION, corruption().m_lstSummary, 0);
    EXPECT_FALSE(BackEnabled());
    EXPECT_TRUE(sheet().m_backHistory.empty());
}

TEST_F(Jumps, BackReturnsToThePlacesInReverseOrder)
{
    SampleFile linked(LinkedDocument());
    OpenWindow(linked.path());
    ShowPage(PAGE_CORRUPTION);
    DoubleClick(corruption().m_lstSummary, 0);  // to packet 3
    prefix().SelectPacket(1);
    int child = LinkLine(prefix().m_lstDetails);
    ASSERT_GE(child, 0) << "packet 1 lists its children as links";
    DoubleClick(prefix().m_lstDetails, child);     // to packet 2, its first child
    ExpectPlace(PAGE_PREFIX, prefix().m_lstPackets, 2);
    sheet().JumpTo(PAGE_PREFIX, 2, 4 | LINE_LINK);
    ExpectPlace(PAGE_PREFIX, prefix().m_lstPackets, 4);
    ASSERT_EQ(sheet().m_backHistory.size(), 3u);

    PressBack();
    ExpectPlace(PAGE_PREFIX, prefix().m_lstPackets, 2);
    PressBack();
    ExpectPlace(PAGE_PREFIX, prefix().m_lstPackets, 1);
    EXPECT_TRUE(BackEnabled());
    PressBack();
    ExpectPlace(PAGE_CORRUPTION, corruption().m_lstSummary, 0);
    EXPECT_FALSE(BackEnabled()) << "disabled after the third";
}

TEST_F(Jumps, APacketReferenceOfACodeJumpsToThePrefixPageAndBackToTheCode)
{
    SampleFile linked(LinkedDocument());
    OpenWindow(linked.path());
    ShowPage(PAGE_CODES);
    int function = CodeLineAt(sheet().m_header.docOffset + 5);
    ASSERT_GE(function, 0);
    codes().SelectLine(function);
    Lines details = ListLines(codes().m_lstDetails);
    int reference = LinkLine(codes().m_lstDetails);
    ASSERT_GE(reference, 0) << ::testing::PrintToString(details);

    DoubleClick(codes().m_lstDetails, reference);
    ExpectPlace(PAGE_PREFIX, prefix().m_lstPackets, 4);

    PressBack();
    ExpectPlace(PAGE_CODES, codes().m_lstCodes, function);
    EXPECT_EQ(ListLines(codes().m_lstDetails), details) << "the code's details are shown again";
    EXPECT_FALSE(BackEnabled());
}

TEST_F(Jumps, AGraphicsErrorLineSwitchesTheFilterOffAndSelectsItsRecord)
{
    DWORD on = 1;
    StoreValue("Settings", "Filter Codes", REG_DWORD, &on, sizeof on);
    DWORD noPenSize = 0x7FFFFFFF & ~PEN_SIZE_BIT;
    StoreValue("Settings", "LXG Filter Flags 1", REG_DWORD, &noPenSize, sizeof noPenSize);
    GfxFileBuilder file = DamagedGraphics();
    SampleFile graphics(file.build(), ".lxg");
    OpenWindow(graphics.path());
    ShowPage(PAGE_CODES);
    ASSERT_TRUE(codes().m_bFilterCodes);
    EXPECT_EQ(CodeLineAt(file.recordOffset(4)), -1) << "the filter hides the Pen Size records";

    ShowPage(PAGE_CORRUPTION);
    DoubleClick(corruption().m_lstSummary, 2);  // record 4
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_CODES);
    EXPECT_FALSE(codes().m_bFilterCodes);
    EXPECT_EQ(IsDlgButtonChecked(codes().m_hWnd, IDC_FILTER_CODES), static_cast<UINT>(BST_UNCHECKED));
    for (size_t record = 0; record < 7; ++record)
        EXPECT_GE(CodeLineAt(file.recordOffset(record)), 0) << "every record is listed: " << record;
    int selected = codes().m_lstCodes.GetCurSel();
    ASSERT_GE(selected, 0);
    EXPECT_EQ(codes().m_lstCodes.GetItemData(selected) & LINE_TARGET_MASK, file.recordOffset(4));

    PressBack();
    ExpectPlace(PAGE_CORRUPTION, corruption().m_lstSummary, 2);
    EXPECT_FALSE(codes().m_bFilterCodes) << "the filter stays off";
}

TEST_F(Jumps, OpeningOrClosingAFileEmptiesTheHistory)
{
    SampleFile linked(LinkedDocument());
    SampleFile sound(SoundDocument());
    OpenWindow(linked.path());
    ShowPage(PAGE_CORRUPTION);
    DoubleClick(corruption().m_lstSummary, 0);
    ASSERT_TRUE(BackEnabled());
    sheet().OpenFile(sound.path());
    EXPECT_TRUE(sheet().m_backHistory.empty());
    EXPECT_FALSE(BackEnabled());

    sheet().JumpTo(PAGE_PREFIX, 0, 1 | LINE_LINK);
    ASSERT_TRUE(BackEnabled());
    sheet().SendMessage(WM_COMMAND, ID_FILE_CLOSE);
    EXPECT_TRUE(sheet().m_backHistory.empty());
    EXPECT_FALSE(BackEnabled());
}

TEST_F(Jumps, APlaceThatNoLongerExistsIsNeverSelectedOutOfRange)
{
    GfxFileBuilder file = DamagedGraphics();
    SampleFile graphics(file.build(), ".lxg");
    OpenWindow(graphics.path());
    ShowPage(PAGE_CODES);
    int count = codes().m_lstCodes.GetCount();
    codes().SelectLine(2);

    // A record the file does not have: the Codes page keeps its place.
    sheet().JumpTo(PAGE_CODES, 2, 50 | LINE_ERROR);
    ExpectPlace(PAGE_CODES, codes().m_lstCodes, 2);

    // A noted line that the list no longer has.
    sheet().JumpTo(PAGE_CODES, count + 10, 1 | LINE_LINK);
    PressBack();
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_CODES);
    int selected = codes().m_lstCodes.GetCurSel();
    EXPECT_LT(selected, count);
    PressBack();
    ExpectPlace(PAGE_CODES, codes().m_lstCodes, 2);
    EXPECT_FALSE(BackEnabled());

    // A packet the Prefix page does not list.
    sheet().JumpTo(PAGE_CODES, 2, 999 | LINE_LINK);
    EXPECT_EQ(sheet().GetActiveIndex(), PAGE_PREFIX);
    EXPECT_LT(prefix().m_lstPackets.GetCurSel(), prefix().m_lstPackets.GetCount());
}
}
