// Jumps from a line to what it points at, and the Back button's history.
#include "tab_sheet.h"

#include "codes_page.h"
#include "corruption_page.h"
#include "prefix_page.h"
#include "resource.h"
#include "inspector/graphics/graphics_decoder.h"

namespace {
// The line of the codes list that shows the record at a file offset. Records
// can print several lines each, so a record's number is not its line.
int LineOfRecord(const CCodesPage& codes, DWORD offset)
{
    int line = codes.FirstLineAtOrAfter(offset);
    return line >= 0 ? line : codes.m_lstCodes.GetCount() - 1;
}
}

void CTabSheet::JumpTo(int fromPage, int fromIndex, DWORD itemData)
{
    m_backHistory.push_back({fromPage, fromIndex});
    m_btnBack.EnableWindow(TRUE);

    DWORD target = itemData & LINE_TARGET_MASK;
    if (itemData & LINE_LINK) {
        if (fromPage != PAGE_PREFIX)
            SetActivePage(PAGE_PREFIX);
        m_pPrefixPage->SelectPacket(static_cast<int>(target));
        return;
    }

    // An error line of the Corruption page: the record it names.
    if (fromPage != PAGE_CODES)
        SetActivePage(PAGE_CODES);
    if (m_pCodesPage->m_bFilterCodes) {
        m_pCodesPage->m_bFilterCodes = FALSE;
        ::CheckDlgButton(m_pCodesPage->m_hWnd, IDC_FILTER_CODES, BST_UNCHECKED);
        m_pCodesPage->Refresh(REFRESH_DOCUMENT);
    }
    int line = static_cast<int>(target);
    if (m_pDoc != nullptr && m_header.fileType == FILETYPE_GRAPHICS) {
        DWORD offset = FindGraphicsRecordOffset(m_pDoc, target);
        line = offset == GFX_NO_RECORD ? -1 : LineOfRecord(*m_pCodesPage, offset);
    }
    if (line >= 0)
        m_pCodesPage->SelectLine(line);
}

void CTabSheet::SelectOnPage(int page, int index)
{
    SetActivePage(page);
    switch (page) {
    case PAGE_PREFIX:
        m_pPrefixPage->SelectPacket(index);
        break;
    case PAGE_CODES:
        m_pCodesPage->SelectLine(index);
        break;
    case PAGE_CORRUPTION:
        m_pCorruptionPage->SelectLine(index);
        break;
    }
}

BOOL CTabSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_BACK) {
        if (!m_backHistory.empty()) {
            BackEntry entry = m_backHistory.back();
            m_backHistory.pop_back();
            SelectOnPage(entry.page, entry.index);
        }
        if (m_backHistory.empty())
            m_btnBack.EnableWindow(FALSE);
    }
    return CPropertySheet::OnCommand(wParam, lParam);
}
