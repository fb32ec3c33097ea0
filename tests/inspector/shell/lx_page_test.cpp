#include "page_driver.h"
#include "sample_files.h"

#include "tests/support/box_catcher.h"
#include "inspector/graphics/record_types.h"
#include "inspector/shell/resource.h"

#include <cstdio>
#include <ostream>

// Found by argument lookup, so they live beside FilterMasks.
static bool operator==(const FilterMasks& a, const FilterMasks& b)
{
    return a.mask1 == b.mask1 && a.mask2 == b.mask2;
}

static std::ostream& operator<<(std::ostream& out, const FilterMasks& masks)
{
    char text[32];
    std::snprintf(text, sizeof text, "{0x%X, 0x%X}", static_cast<unsigned>(masks.mask1),
                  static_cast<unsigned>(masks.mask2));
    return out << text;
}

namespace {
using Rows = std::vector<int>;

Rows IncludedRows(const FilterRow* table, const FilterMasks& masks)
{
    Rows rows;
    for (int row = 0; table[row].name[0] != '\0'; ++row)
        if (RowIncluded(table[row], masks))
            rows.push_back(row);
    return rows;
}

Rows AllRows(int count)
{
    Rows rows;
    for (int row = 0; row < count; ++row)
        rows.push_back(row);
    return rows;
}

TEST(FilterTables, DocumentRowsAndTheirBits)
{
    EXPECT_EQ(FilterTableFor(FILETYPE_DOCUMENT), g_codeFilterRows);
    EXPECT_EQ(FilterTableFor(FILETYPE_SET), g_codeFilterRows);
    EXPECT_EQ(FilterTableFor(FILETYPE_GRAPHICS), g_recordTypes);
    EXPECT_EQ(FilterTableFor(0), nullptr);
    EXPECT_EQ(FilterTableFor(0x0B), nullptr);

    EXPECT_STREQ(g_codeFilterRows[0].name, "(00-7F) ASCII chararacters");
    EXPECT_STREQ(g_codeFilterRows[21].name, "(F0-FF) Fixed-length functions");
    EXPECT_STREQ(g_codeFilterRows[22].name, "");

    struct Case
    {
        FilterMasks masks;
        Rows rows;
    };
    const Case cases[] = {
        {FILTER_ALL, AllRows(CODE_FILTER_ROW_COUNT)},
        {{0x1, 0x2}, {0, 2}},
        {{0, 0x4}, {0}},
        {{0, 0x1}, {}},                     // no row for mask2 bit 0
        {{0xFFF80000, 0x80000000}, {}},     // nor for the groups 0xE3-0xEF and the invalid-text bit
        {{0x40000, 0x18}, {1, 20, 21}},
        {{0, 0}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IncludedRows(g_codeFilterRows, c.masks), c.rows) << c.masks;
}

TEST(FilterTables, SelectedRowsBackToMasks)
{
    struct Case
    {
        Rows rows;
        FilterMasks masks;
    };
    const Case cases[] = {
        {{0, 2}, {0x1, 0x6}},
        {AllRows(CODE_FILTER_ROW_COUNT), {0x0007FFFF, 0x1E}},
        {{}, {0, 0}},
        {{21, 1}, {0, 0x18}},
        {{-1, 22, 99, 3}, {0x2, 0}},  // rows past the table count for nothing
    };
    for (const Case& c : cases)
        EXPECT_EQ(MasksOfRows(g_codeFilterRows, c.rows.data(), static_cast<int>(c.rows.size())), c.masks)
            << c.rows.size() << " rows";
}

TEST(FilterTables, GraphicsRowKIsRecordTypeKPlusOne)
{
    ASSERT_EQ(AllRows(RECORD_TYPE_COUNT), IncludedRows(g_recordTypes, FILTER_ALL));
    for (int row = 0; row < RECORD_TYPE_COUNT; ++row) {
        int type = row + 1;
        FilterMasks bit = type <= 0x20 ? FilterMasks{0, DWORD{1} << (type - 1)} : FilterMasks{DWORD{1} << (type - 0x21), 0};
        EXPECT_EQ(IncludedRows(g_recordTypes, bit), Rows{row}) << "type " << type;
        EXPECT_EQ(MasksOfRows(g_recordTypes, &row, 1), bit) << "type " << type;
    }
    Rows all = AllRows(RECORD_TYPE_COUNT);
    EXPECT_EQ(MasksOfRows(g_recordTypes, all.data(), RECORD_TYPE_COUNT), (FilterMasks{0x7FFFFFFF, 0xFFFFFFFF}));
}

class LXPage : public PageTest
{
protected:
    Rows SelectedRows()
    {
        Rows rows;
        for (int row = 0; row < lx().m_lstCodes.GetCount(); ++row)
            if (lx().m_lstCodes.GetSel(row) > 0)
                rows.push_back(row);
        return rows;
    }
    void Click(int id)
    {
        lx().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(lx().GetDlgItem(id)));
    }
    void Notify(int id, int code)
    {
        lx().SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(lx().GetDlgItem(id)));
    }
    void SetInterval(const char* text) { SetWindowTextA(lx().GetDlgItem(IDC_UPDATE_INTERVAL), text); }
    std::string IntervalText()
    {
        char text[32] = "";
        GetWindowTextA(lx().GetDlgItem(IDC_UPDATE_INTERVAL), text, sizeof text);
        return text;
    }
    void StoreMasks(const char* first, const char* second, FilterMasks masks)
    {
        StoreValue("Settings", first, REG_DWORD, &masks.mask1, sizeof masks.mask1);
        StoreValue("Settings", second, REG_DWORD, &masks.mask2, sizeof masks.mask2);
    }
    FilterMasks StoredMasks(const char* first, const char* second)
    {
        return {StoredDword("Settings", first), StoredDword("Settings", second)};
    }
};

TEST_F(LXPage, WithoutAFileShowsNoFileOpenAndAppliesNothing)
{
    OpenWindow();
    ShowPage(PAGE_LX);
    EXPECT_EQ(ListLines(lx().m_lstCodes), Lines{"No File Open"});
    Click(IDC_CLEAR_ALL);
    Notify(IDC_FILTER_ROWS, LBN_KILLFOCUS);
    ShowPage(PAGE_INFO);
    EXPECT_EQ(sheet().m_codeMasks, FILTER_ALL);
    EXPECT_EQ(sheet().m_recordMasks, FILTER_ALL);
}

TEST_F(LXPage, ShowsTheDocumentsMasksAndAppliesTheSelection)
{
    StoreMasks("LX Filter Flags 1", "LX Filter Flags 2", {0x1, 0x2});
    SampleFile document(SoundDocument());
    OpenWindow(document.path());
    ShowPage(PAGE_LX);
    ASSERT_EQ(lx().m_lstCodes.GetCount(), CODE_FILTER_ROW_COUNT);
    EXPECT_EQ(lx().m_lstCodes.GetText(0), "(00-7F) ASCII chararacters");
    EXPECT_EQ(SelectedRows(), (Rows{0, 2}));
    EXPECT_FALSE(lx().m_bViewInvalid);
    EXPECT_EQ(IsDlgButtonChecked(lx().m_hWnd, IDC_VIEW_INVALID), static_cast<UINT>(BST_UNCHECKED));

    Notify(IDC_FILTER_ROWS, LBN_KILLFOCUS);
    EXPECT_EQ(sheet().m_codeMasks, (FilterMasks{0x1, 0x6})) << "row 0 stands for both classes below 0x80";
}

TEST_F(LXPage, SelectAllAndClearAllOnADocumentFollowTheInvalidCodesBox)
{
    SampleFile document(SoundDocument());
    OpenWindow(document.path());
    ShowPage(PAGE_LX);
    EXPECT_TRUE(lx().m_bViewInvalid) << "FILTER_ALL has the invalid-text bit";
    EXPECT_EQ(SelectedRows(), AllRows(CODE_FILTER_ROW_COUNT));

    Click(IDC_SELECT_ALL);
    EXPECT_EQ(sheet().m_codeMasks, (FilterMasks{0x0007FFFF, 0x8000001E})) << "the groups without a row drop out";
    Click(IDC_CLEAR_ALL);
    EXPECT_EQ(SelectedRows(), Rows{});
    EXPECT_EQ(sheet().m_codeMasks, (FilterMasks{0, 0x80000000}));

    // The box counts from the moment the user leaves the page.
    CheckDlgButton(lx().m_hWnd, IDC_VIEW_INVALID, BST_UNCHECKED);
    Click(IDC_CLEAR_ALL);
    EXPECT_EQ(sheet().m_codeMasks, (FilterMasks{0, 0x80000000}));
    ShowPage(PAGE_INFO);
    EXPECT_EQ(sheet().m_codeMasks, (FilterMasks{0, 0}));
    EXPECT_EQ(sheet().m_recordMasks, FILTER_ALL);
}

TEST_F(LXPage, GraphicsFilesUseTheRecordTypesAndIgnoreTheBox)
{
    StoreMasks("LXG Filter Flags 1", "LXG Filter Flags 2", {0x40000000, 0x1});
    SampleFile graphics(SoundGraphics().build(), ".lxg");
    OpenWindow(graphics.path());
    ShowPage(PAGE_LX);
    ASSERT_EQ(lx().m_lstCodes.GetCount(), RECORD_TYPE_COUNT);
    EXPECT_EQ(lx().m_lstCodes.GetText(0x3E), "(0x3F) Pen Texture");
    EXPECT_EQ(SelectedRows(), (Rows{0, 0x3E}));

    CheckDlgButton(lx().m_hWnd, IDC_VIEW_INVALID, BST_CHECKED);
    ShowPage(PAGE_INFO);
    EXPECT_EQ(sheet().m_recordMasks, (FilterMasks{0x40000000, 0x1})) << "the box adds no bit to a graphics file";
    ShowPage(PAGE_LX);
    Click(IDC_SELECT_ALL);
    EXPECT_EQ(sheet().m_recordMasks, (FilterMasks{0x7FFFFFFF, 0xFFFFFFFF}));
    Click(IDC_CLEAR_ALL);
    EXPECT_EQ(sheet().m_recordMasks, (FilterMasks{0, 0}));
    EXPECT_EQ(sheet().m_codeMasks, FILTER_ALL);
}

TEST_F(LXPage, MasksSurviveTheProgramThroughTheRegistry)
{
    SampleFile document(SoundDocument());
    SampleFile graphics(SoundGraphics().build(), ".lxg");
    OpenWindow(document.path());
    ShowPage(PAGE_LX);
    lx().m_lstCodes.SelItemRange(CODE_FILTER_ROW_COUNT - 1, 0);
    lx().m_lstCodes.SetSel(3);
    lx().m_lstCodes.SetSel(21);
    // Not applied yet: opening the next file applies it.
    sheet().OpenFile(graphics.path());
    EXPECT_EQ(sheet().m_codeMasks, (FilterMasks{0x2, 0x80000010}));
    lx().m_lstCodes.SelItemRange(RECORD_TYPE_COUNT - 1, 0);
    lx().m_lstCodes.SetSel(0x20);  // type 0x21
    CloseWindow();                 // the end of the program applies it too
    EXPECT_EQ(StoredMasks("LX Filter Flags 1", "LX Filter Flags 2"), (FilterMasks{0x2, 0x80000010}));
    EXPECT_EQ(StoredMasks("LXG Filter Flags 1", "LXG Filter Flags 2"), (FilterMasks{0x1, 0}));

    OpenWindow(document.path());
    ShowPage(PAGE_LX);
    EXPECT_EQ(SelectedRows(), (Rows{3, 21}));
    EXPECT_TRUE(lx().m_bViewInvalid);
    sheet().OpenFile(graphics.path());
    EXPECT_EQ(SelectedRows(), Rows{0x20});
}

TEST_F(LXPage, TheIntervalReachesTheSheetWhenTheEditLosesTheFocus)
{
    DWORD stored = 30;
    StoreValue("Settings", "Update Interval", REG_DWORD, &stored, sizeof stored);
    OpenWindow();
    ShowPage(PAGE_LX);
    EXPECT_EQ(IntervalText(), "30") << "the edit shows the stored interval, also without a file";

    SetInterval("45");
    Notify(IDC_UPDATE_INTERVAL, EN_KILLFOCUS);
    EXPECT_EQ(sheet().m_nUpdateInterval, 45);

    SetInterval("4 5");
    {
        BoxCatcher boxes;
        Notify(IDC_UPDATE_INTERVAL, EN_KILLFOCUS);
        EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"PAGIRO", "Please enter an integer."}}));
    }
    EXPECT_EQ(sheet().m_nUpdateInterval, 45);
    EXPECT_EQ(GetFocus(), lx().GetDlgItem(IDC_UPDATE_INTERVAL)) << "the user is sent back to the edit";
    SetInterval("20");
    CloseWindow();
    EXPECT_EQ(StoredDword("Settings", "Update Interval"), 20u) << "the edit lost the focus as the window closed";
}

TEST_F(LXPage, TheCodesPageFollowsAChangedFilter)
{
    DWORD on = 1;
    StoreValue("Settings", "Filter Codes", REG_DWORD, &on, sizeof on);
    SampleFile document(SoundDocument());
    OpenWindow(document.path());
    ShowPage(PAGE_CODES);
    DWORD function = sheet().m_header.docOffset + 5;
    auto listsFunction = [&] {
        for (DWORD data : ListItemData(codes().m_lstCodes))
            if ((data & LINE_TARGET_MASK) == function)
                return true;
        return false;
    };
    int everything = codes().m_lstCodes.GetCount();
    ASSERT_TRUE(listsFunction());

    ShowPage(PAGE_LX);
    Click(IDC_CLEAR_ALL);
    lx().m_lstCodes.SetSel(0);  // text only
    Notify(IDC_FILTER_ROWS, LBN_KILLFOCUS);
    EXPECT_EQ(sheet().m_codeMasks, (FilterMasks{0, 0x80000006}));
    EXPECT_FALSE(listsFunction());
    EXPECT_GT(codes().m_lstCodes.GetCount(), 0);
    EXPECT_LT(codes().m_lstCodes.GetCount(), everything);

    Click(IDC_SELECT_ALL);
    EXPECT_TRUE(listsFunction());
}
}
