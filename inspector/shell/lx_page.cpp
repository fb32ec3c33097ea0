#include "lx_page.h"

#include "codes_page.h"
#include "resource.h"
#include "tab_sheet.h"
#include "inspector/graphics/record_types.h"

// Row 0 stands for both classes below 0x80; the groups 0xE3 to 0xEF have no row.
const FilterRow g_codeFilterRows[CODE_FILTER_ROW_COUNT + 1] = {
    {"(00-7F) ASCII chararacters", 0, 0x6},
    {"(80-CF) Single-byte functions", 0, 0x8},
    {"(D0) End-of-line group", 0x1, 0},
    {"(D1) Page group", 0x2, 0},
    {"(D2) Column group", 0x4, 0},
    {"(D3) Paragraph group", 0x8, 0},
    {"(D4) Character group", 0x10, 0},
    {"(D5) Cross-reference group", 0x20, 0},
    {"(D6) Header/footer group", 0x40, 0},
    {"(D7) Footnote/endnote group", 0x80, 0},
    {"(D8) Set number group", 0x100, 0},
    {"(D9) Numbering method group", 0x200, 0},
    {"(DA) Display reference group", 0x400, 0},
    {"(DB) Increment number group", 0x800, 0},
    {"(DC) Decrement number group", 0x1000, 0},
    {"(DD) Style group", 0x2000, 0},
    {"(DE) Merge group", 0x4000, 0},
    {"(DF) Box group", 0x8000, 0},
    {"(E0) Tab group", 0x10000, 0},
    {"(E1) Platform group", 0x20000, 0},
    {"(E2) Formatter group", 0x40000, 0},
    {"(F0-FF) Fixed-length functions", 0, 0x10},
    {"", 0xFFFFFFFF, 0xFFFFFFFF},
};

namespace {
// mask2's bit for the "&View invalid codes" box.
constexpr DWORD VIEW_INVALID_BIT = 0x80000000;
// Room for the selected row numbers; the longest table has 63 rows.
constexpr int MAX_SELECTED_ROWS = 100;

int RowCount(const FilterRow* table)
{
    int count = 0;
    while (table[count].name[0] != '\0')
        ++count;
    return count;
}
}

const FilterRow* FilterTableFor(BYTE fileType)
{
    if (IsDocumentType(fileType))
        return g_codeFilterRows;
    if (fileType == FILETYPE_GRAPHICS)
        return g_recordTypes;
    return nullptr;
}

bool RowIncluded(const FilterRow& row, const FilterMasks& masks)
{
    return (masks.mask1 & row.mask1) != 0 || (masks.mask2 & row.mask2) != 0;
}

FilterMasks MasksOfRows(const FilterRow* table, const int* rows, int count)
{
    FilterMasks masks = {0, 0};
    int rowCount = RowCount(table);
    for (int i = 0; i < count; ++i) {
        if (rows[i] < 0 || rows[i] >= rowCount)
            continue;
        masks.mask1 |= table[rows[i]].mask1;
        masks.mask2 |= table[rows[i]].mask2;
    }
    return masks;
}

BEGIN_MESSAGE_MAP(CLXPage, CPropertyPage)
    ON_EN_KILLFOCUS(IDC_UPDATE_INTERVAL, OnKillfocusInterval)
    ON_BN_CLICKED(IDC_CLEAR_ALL, OnClearAll)
    ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
    ON_LBN_KILLFOCUS(IDC_FILTER_ROWS, OnKillfocusCodes)
END_MESSAGE_MAP()

void CLXPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_FILTER_ROWS, m_lstCodes);
    DDX_Text(exchange, IDC_UPDATE_INTERVAL, m_nInterval);
    DDX_Check(exchange, IDC_VIEW_INVALID, m_bViewInvalid);
}

BOOL CLXPage::OnInitDialog()
{
    // Taken before the controls are filled: Refresh leaves them alone when no
    // file is open, and the edit would show the constructor's 60.
    m_nInterval = m_pSheet->m_nUpdateInterval;
    CPropertyPage::OnInitDialog();
    Refresh(REFRESH_ALL);
    return TRUE;
}

FilterMasks* CLXPage::MasksOfOpenFile() const
{
    BYTE fileType = m_pSheet->m_header.fileType;
    if (IsDocumentType(fileType))
        return &m_pSheet->m_codeMasks;
    if (fileType == FILETYPE_GRAPHICS)
        return &m_pSheet->m_recordMasks;
    return nullptr;
}

void CLXPage::Refresh(int)
{
    if (!::IsWindow(m_lstCodes.m_hWnd))
        return;
    m_lstCodes.ResetContent();
    const FilterRow* table = FilterTableFor(m_pSheet->m_header.fileType);
    const FilterMasks* masks = MasksOfOpenFile();
    if (table == nullptr || masks == nullptr) {
        m_lstCodes.AddString("No File Open");
        return;
    }

    m_lstCodes.SetRedraw(FALSE);
    for (int row = 0; table[row].name[0] != '\0'; ++row) {
        m_lstCodes.AddString(table[row].name);
        if (RowIncluded(table[row], *masks))
            m_lstCodes.SetSel(row);
    }
    m_lstCodes.SetCaretIndex(0);
    m_lstCodes.SetRedraw(TRUE);

    if (IsDocumentType(m_pSheet->m_header.fileType))
        m_bViewInvalid = (masks->mask2 & VIEW_INVALID_BIT) != 0;
    UpdateData(FALSE);
}

void CLXPage::Apply()
{
    if (!::IsWindow(m_lstCodes.m_hWnd))
        return;
    const FilterRow* table = FilterTableFor(m_pSheet->m_header.fileType);
    FilterMasks* masks = MasksOfOpenFile();
    if (table == nullptr || masks == nullptr)
        return;

    int rows[MAX_SELECTED_ROWS];
    int count = m_lstCodes.GetSelItems(MAX_SELECTED_ROWS, rows);
    FilterMasks chosen = MasksOfRows(table, rows, count);
    if (IsDocumentType(m_pSheet->m_header.fileType) && m_bViewInvalid)
        chosen.mask2 |= VIEW_INVALID_BIT;
    if (chosen.mask1 == masks->mask1 && chosen.mask2 == masks->mask2)
        return;
    *masks = chosen;
    m_pSheet->m_pCodesPage->Refresh(REFRESH_DOCUMENT);
}

BOOL CLXPage::OnKillActive()
{
    // A refused interval keeps the user here; one box is enough.
    if (!UpdateData(TRUE))
        return FALSE;
    Apply();
    return CPropertyPage::OnKillActive();
}

void CLXPage::OnDestroy()
{
    // The sheet's default handling destroys the pages before its own close
    // runs at the end of the program: the last selection must not go with them.
    Apply();
    CPropertyPage::OnDestroy();
}

void CLXPage::OnKillfocusInterval()
{
    // The sheet hides before it is destroyed, and the edit loses the focus
    // then: a refusal box would stand over nothing and, closing, hand the
    // focus back to be refused once more. The last valid interval stays.
    CWindowHandle edit;
    edit.m_hWnd = GetDlgItem(IDC_UPDATE_INTERVAL);
    int parsed = 0;
    if (!IsWindowVisible() && !ParseInteger(edit.GetWindowTextString().c_str(), &parsed))
        return;
    if (UpdateData(TRUE))
        m_pSheet->m_nUpdateInterval = m_nInterval;
}

void CLXPage::OnSelectAll()
{
    m_lstCodes.SelItemRange(0, m_lstCodes.GetCount() - 1);
    Apply();
}

void CLXPage::OnClearAll()
{
    m_lstCodes.SelItemRange(m_lstCodes.GetCount() - 1, 0);
    Apply();
}

void CLXPage::OnKillfocusCodes()
{
    Apply();
}
