/*
 * Fills one list box with what the corruption check for the file's type reports, and passes
 * double-clicked lines to the link follower. The check runs again at each refresh that carries
 * REFRESH_DOCUMENT, and the lines' item data decides which of them can be followed.
 */
#include "corruption_page.h"

#include "dump_list_draw.h"
#include "list_font.h"
#include "resource.h"
#include "tab_sheet.h"
#include "inspector/docformat/corruption_recount.h"
#include "inspector/graphics/graphics_decoder.h"

BEGIN_MESSAGE_MAP(CCorruptionPage, CPropertyPage)
    ON_LBN_DBLCLK(IDC_CORRUPTION_LIST, OnDblclkSummary)
END_MESSAGE_MAP()

void CCorruptionPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_CORRUPTION_LIST, m_lstSummary);
}

BOOL CCorruptionPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // The first fill, since Refresh skips the page while it has no window.
    Refresh(0xFF);
    return TRUE;
}

void CCorruptionPage::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    DrawDumpLine(item, m_lstSummary.m_hWnd, kCorruptionStyle);
}

void CCorruptionPage::Refresh(int flags)
{
    if (!::IsWindow(m_hWnd))
        return;
    // Handled before the early return below, so a font change alone does not run the check again.
    if ((flags & REFRESH_FONT) && m_pSheet->m_pFont != nullptr)
        SetDumpListFont(*m_pSheet->m_pFont, {&m_lstSummary});
    if (!(flags & REFRESH_DOCUMENT))
        return;

    m_lstSummary.ResetContent();
    DocFile* doc = m_pSheet->m_pDoc;
    if (doc != nullptr) {
        m_lstSummary.SetRedraw(FALSE);
        if (m_pSheet->m_header.fileType == FILETYPE_GRAPHICS)
            CheckGraphicsCorruption(doc, m_lstSummary.m_hWnd);
        else
            CheckDocumentCorruption(doc, m_lstSummary.m_hWnd);
        m_lstSummary.SetRedraw(TRUE);
    }
    // The line count is the only result taken from the checks, so this has to come after them.
    if (m_lstSummary.GetCount() == 0)
        m_lstSummary.AddString("No Corruption Detected");
}

void CCorruptionPage::SelectLine(int index)
{
    m_lstSummary.SetCurSel(index);
}

void CCorruptionPage::OnDblclkSummary()
{
    int selection = m_lstSummary.GetCurSel();
    if (selection < 0)
        return;
    DWORD itemData = m_lstSummary.GetItemData(selection);
    // Either bit is enough, so an error line can be followed even when it is not marked as a link.
    if (itemData & (LINE_LINK | LINE_ERROR))
        m_followLink(PAGE_CORRUPTION, selection, itemData);
}
