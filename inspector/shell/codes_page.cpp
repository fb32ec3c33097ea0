#include "codes_page.h"

#include "dump_list_draw.h"
#include "resource.h"

void CCodesPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_DETAIL_LIST, m_lstDetails);
    DDX_Control(exchange, IDC_CODE_LIST, m_lstCodes);
    DDX_Check(exchange, IDC_HEX_DISPLAY, m_bHex);
    DDX_Check(exchange, IDC_FILTER_CODES, m_bFilterCodes);
}

void CCodesPage::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    DrawDumpLine(item, m_lstCodes.m_hWnd, kPrefixCodesStyle);
}

void CCodesPage::Refresh(int)
{
}

void CCodesPage::SelectLine(int index)
{
    m_lstCodes.SetCurSel(index);
    OnSelchangeCodes();
}

void CCodesPage::OnSelchangeCodes()
{
}
