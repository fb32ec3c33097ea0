#include "prefix_page.h"

#include "dump_list_draw.h"
#include "resource.h"

void CPrefixPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_PACKET_LIST, m_lstPackets);
    DDX_Control(exchange, IDC_DETAIL_LIST, m_lstDetails);
    DDX_Check(exchange, IDC_HEX_DISPLAY, m_bHex);
}

void CPrefixPage::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    DrawDumpLine(item, m_lstPackets.m_hWnd, kPrefixCodesStyle);
}

void CPrefixPage::Refresh(int)
{
}

void CPrefixPage::SelectPacket(int id)
{
    m_lstPackets.SetCurSel(id);
    OnSelchangePackets();
}

void CPrefixPage::OnSelchangePackets()
{
}
