#include "corruption_page.h"

#include "dump_list_draw.h"
#include "resource.h"

void CCorruptionPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_CORRUPTION_LIST, m_lstSummary);
}

void CCorruptionPage::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    DrawDumpLine(item, m_lstSummary.m_hWnd, kCorruptionStyle);
}

void CCorruptionPage::Refresh(int)
{
}

void CCorruptionPage::SelectLine(int index)
{
    m_lstSummary.SetCurSel(index);
}
