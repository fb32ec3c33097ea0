/*
 * Lists a document's codes or a graphics file's records in one list box and dumps the selected
 * line into another. The open file, its header and the filter masks are read from the sheet, and
 * the hex setting is copied from it. RefreshContents does the work its flags ask for, then
 * OnSelchangeCodes rebuilds the details. The item data of a codes line is what ties the two lists
 * together: it goes to the detail dumpers and holds the file offset used to find a place again.
 */
#include "codes_page.h"

#include "dump_list_draw.h"
#include "list_font.h"
#include "resource.h"
#include "tab_sheet.h"
#include "framework/gdi.h"
#include "framework/win_app.h"
#include "inspector/docformat/document_walker.h"
#include "inspector/docformat/dump_sinks.h"
#include "inspector/graphics/graphics_decoder.h"

#include <algorithm>

namespace {
const char kSection[] = "Settings";
const char kFilterCodesEntry[] = "Filter Codes";
}

BEGIN_MESSAGE_MAP(CCodesPage, CPropertyPage)
    ON_LBN_SELCHANGE(IDC_CODE_LIST, OnSelchangeCodes)
    ON_BN_CLICKED(IDC_HEX_DISPLAY, OnHexDisplay)
    ON_LBN_DBLCLK(IDC_DETAIL_LIST, OnDblclkDetails)
    ON_BN_CLICKED(IDC_FILTER_CODES, OnFilterCodes)
END_MESSAGE_MAP()

CCodesPage::CCodesPage() : CPropertyPage(IDD)
{
    m_bFilterCodes = AfxGetApp()->GetProfileInt(kSection, kFilterCodesEntry, 0) != 0;
}

CCodesPage::~CCodesPage()
{
    AfxGetApp()->WriteProfileInt(kSection, kFilterCodesEntry, m_bFilterCodes);
}

void CCodesPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_DETAIL_LIST, m_lstDetails);
    DDX_Control(exchange, IDC_CODE_LIST, m_lstCodes);
    DDX_Check(exchange, IDC_HEX_DISPLAY, m_bHex);
    DDX_Check(exchange, IDC_FILTER_CODES, m_bFilterCodes);
}

BOOL CCodesPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    RefreshContents(REFRESH_ALL);
    return TRUE;
}

void CCodesPage::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    DrawDumpLine(item, m_lstCodes.m_hWnd, kPrefixCodesStyle);
}

// Does nothing before the window exists; OnInitDialog makes up for it with a full refresh.
void CCodesPage::Refresh(int flags)
{
    if (m_hWnd != nullptr)
        RefreshContents(flags);
}

void CCodesPage::RefreshContents(int flags)
{
    // An exact comparison, unlike the flag tests below: printing leaves the font, the hex box and
    // the codes list alone.
    if (flags == REFRESH_PRINT) {
        // The printer is the target: EmitLine sends the lines there. The
        // subfunction dumpers print only through a details list that is set,
        // and the recount leaves none.
        int selected = m_lstCodes.GetCurSel();
        if (selected == LB_ERR)
            return;
        g_hDetailList = m_lstDetails.m_hWnd;
        DumpLine(m_lstCodes.GetItemData(selected));
        return;
    }
    if (flags & REFRESH_FONT)
        ApplyListFont();
    if (flags & REFRESH_HEX) {
        // Comes before the document step, because ListLines takes its mode from m_bHex.
        m_bHex = m_pSheet->m_bHex;
        UpdateData(FALSE);
    }
    if (flags & REFRESH_DOCUMENT) {
        // A list without a selection keeps no place.
        int selected = m_lstCodes.GetCurSel();
        // The offset has to be saved before the reset, which drops the item data along with the
        // lines.
        DWORD target = selected != LB_ERR ? m_lstCodes.GetItemData(selected) & LINE_TARGET_MASK : 0;
        m_lstCodes.ResetContent();
        m_lstDetails.ResetContent();
        if (m_pSheet->m_pDoc == nullptr) {
            m_lstCodes.AddString("No File Open");
            return;
        }
        m_lstCodes.SetRedraw(FALSE);
        ListLines();
        m_lstCodes.SetRedraw(TRUE);
        SelectOffset(target);
    }
    // Also runs for a font or hex change alone, so the details are dumped again in the current
    // mode.
    OnSelchangeCodes();
}

void CCodesPage::ApplyListFont()
{
    CFont* font = m_pSheet->m_pFont;
    if (font == nullptr)
        return;
    SetDumpListFont(*font, {&m_lstCodes, &m_lstDetails});
}

// With the filter box clear, FILTER_ALL replaces the sheet's masks. A file that is neither a
// document nor graphics leaves the list empty.
void CCodesPage::ListLines()
{
    DocFile* doc = m_pSheet->m_pDoc;
    HWND list = m_lstCodes.m_hWnd;
    BYTE fileType = m_pSheet->m_header.fileType;
    if (IsDocumentType(fileType)) {
        FilterMasks masks = m_bFilterCodes ? m_pSheet->m_codeMasks : FILTER_ALL;
        ListCodes(doc, list, Mode(), masks.mask1, masks.mask2);
    } else if (fileType == FILETYPE_GRAPHICS) {
        FilterMasks masks = m_bFilterCodes ? m_pSheet->m_recordMasks : FILTER_ALL;
        ListRecords(doc, list, Mode(), masks.mask1, masks.mask2);
    }
}

void CCodesPage::DumpLine(DWORD itemData)
{
    DocFile* doc = m_pSheet->m_pDoc;
    if (doc == nullptr)
        return;
    HWND list = m_lstDetails.m_hWnd;
    BYTE fileType = m_pSheet->m_header.fileType;
    if (IsDocumentType(fileType))
        ShowCodeDetails(doc, list, itemData, Mode());
    else if (fileType == FILETYPE_GRAPHICS)
        ShowRecordDetails(doc, list, itemData, Mode());
}

// Offset 0 stands for no earlier place and selects the first line. When each line lies before the
// offset, nothing is selected and the details stay empty.
void CCodesPage::SelectOffset(DWORD offset)
{
    int count = m_lstCodes.GetCount();
    if (offset == 0 || count <= 0) {
        m_lstCodes.SetCurSel(0);
        return;
    }
    int line = FirstLineAtOrAfter(offset);
    if (line < 0)
        return;
    m_lstCodes.SetCurSel(line);
    RECT client;
    m_lstCodes.GetClientRect(&client);
    int itemHeight = m_lstCodes.GetItemHeight(line);
    int visible = itemHeight > 0 ? (client.bottom - client.top) / itemHeight : 0;
    m_lstCodes.SetTopIndex(std::max(line - visible / 2, 0));
}

int CCodesPage::FirstLineAtOrAfter(DWORD offset) const
{
    int count = m_lstCodes.GetCount();
    for (int line = 0; line < count; ++line)
        if ((m_lstCodes.GetItemData(line) & LINE_TARGET_MASK) >= offset)
            return line;
    return -1;
}

void CCodesPage::SelectLine(int index)
{
    // A list box sends no LBN_SELCHANGE for a selection made by code, so the handler is called
    // directly. An index the list refuses leaves the details as they are.
    if (m_lstCodes.SetCurSel(index) != LB_ERR)
        OnSelchangeCodes();
}

void CCodesPage::OnSelchangeCodes()
{
    if (m_pSheet->m_pDoc == nullptr)
        return;
    m_lstDetails.ResetContent();
    int selected = m_lstCodes.GetCurSel();
    if (selected == LB_ERR)
        return;
    m_lstDetails.SetRedraw(FALSE);
    // Must be set before DumpLine, because the subfunction dumpers write to this list.
    g_hDetailList = m_lstDetails.m_hWnd;
    DumpLine(m_lstCodes.GetItemData(selected));
    m_lstDetails.SetRedraw(TRUE);
}

void CCodesPage::OnHexDisplay()
{
    UpdateData(TRUE);
    // Stored in the sheet first, because RefreshContents copies the sheet's value back into m_bHex
    // for REFRESH_HEX.
    m_pSheet->m_bHex = m_bHex;
    m_pSheet->RefreshAll(REFRESH_HEX);
}

void CCodesPage::OnFilterCodes()
{
    m_bFilterCodes = IsDlgButtonChecked(m_hWnd, IDC_FILTER_CODES) == BST_CHECKED;
    // Lists the lines again under the new masks. If the selected line is now filtered out, the
    // next one that remains is selected.
    RefreshContents(REFRESH_DOCUMENT);
}

void CCodesPage::OnDblclkDetails()
{
    int selected = m_lstDetails.GetCurSel();
    if (selected == LB_ERR)
        return;
    DWORD itemData = m_lstDetails.GetItemData(selected);
    // Passes the line selected in the codes list, not the details line, as the place the link was
    // followed from.
    if (itemData & LINE_LINK)
        m_followLink(PAGE_CODES, m_lstCodes.GetCurSel(), itemData);
}
