/*
 * Shows two linked lists: choosing a packet in the first fills the second with its details.
 * RefreshContents handles whichever parts the flags name and normally ends in OnSelchangePackets,
 * so a new document or a switch of mode rebuilds the details too. The hex setting is shared
 * through the sheet: the check box stores it there, and the sheet's refresh hands it back to the
 * pages.
 */
#include "prefix_page.h"

#include "dump_list_draw.h"
#include "list_font.h"
#include "resource.h"
#include "tab_sheet.h"
#include "inspector/docformat/dump_sinks.h"
#include "inspector/docformat/packet_list.h"

BEGIN_MESSAGE_MAP(CPrefixPage, CPropertyPage)
    ON_LBN_SELCHANGE(IDC_PACKET_LIST, OnSelchangePackets)
    ON_BN_CLICKED(IDC_HEX_DISPLAY, OnHexDisplay)
    ON_LBN_DBLCLK(IDC_DETAIL_LIST, OnDblclkDetails)
END_MESSAGE_MAP()

void CPrefixPage::DoDataExchange(CDataExchange* exchange)
{
    DDX_Control(exchange, IDC_PACKET_LIST, m_lstPackets);
    DDX_Control(exchange, IDC_DETAIL_LIST, m_lstDetails);
    DDX_Check(exchange, IDC_HEX_DISPLAY, m_bHex);
}

BOOL CPrefixPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    RefreshContents(REFRESH_ALL);
    return TRUE;
}

void CPrefixPage::OnDrawItem(int, LPDRAWITEMSTRUCT item)
{
    DrawDumpLine(item, m_lstPackets.m_hWnd, kPrefixCodesStyle);
}

void CPrefixPage::Refresh(int flags)
{
    if (m_hWnd != nullptr)
        RefreshContents(flags);
}

void CPrefixPage::RefreshContents(int flags)
{
    if ((flags & REFRESH_FONT) && m_pSheet->m_pFont != nullptr)
        SetDumpListFont(*m_pSheet->m_pFont, {&m_lstPackets, &m_lstDetails});
    // Copied from the sheet before the lists are filled, because Mode() reads the page's own
    // m_bHex.
    if (flags & REFRESH_HEX) {
        m_bHex = m_pSheet->m_bHex;
        UpdateData(FALSE);
    }
    if (flags & REFRESH_DOCUMENT) {
        m_lstPackets.ResetContent();
        m_lstDetails.ResetContent();
        if (m_pSheet->m_pDoc == nullptr) {
            m_lstPackets.AddString("No File Open");
            return;
        }
        m_lstPackets.SetRedraw(FALSE);
        ListPackets(m_pSheet->m_pDoc, m_lstPackets, Mode());
        m_lstPackets.SetRedraw(TRUE);
        m_lstPackets.SetCurSel(0);
    }
    // SetCurSel sends no LBN_SELCHANGE, so the handler is called directly to fill the details.
    OnSelchangePackets();
}

void CPrefixPage::SelectPacket(int id)
{
    // An id past the last line gives LB_ERR, and the details stay as they were.
    if (m_lstPackets.SetCurSel(id) != LB_ERR)
        OnSelchangePackets();
}

void CPrefixPage::OnSelchangePackets()
{
    if (m_pSheet->m_pDoc == nullptr)
        return;
    m_lstDetails.ResetContent();
    m_lstDetails.SetRedraw(FALSE);
    g_hDetailList = m_lstDetails;
    ShowPacketDetails(m_pSheet->m_pDoc, m_lstDetails, m_lstPackets.GetCurSel(), Mode());
    m_lstDetails.SetRedraw(TRUE);
}

void CPrefixPage::OnHexDisplay()
{
    UpdateData(TRUE);
    m_pSheet->m_bHex = m_bHex;
    // This reaches the present page as well, which is how its details change to the new mode.
    m_pSheet->RefreshAll(REFRESH_HEX);
}

void CPrefixPage::OnDblclkDetails()
{
    int line = m_lstDetails.GetCurSel();
    if (line == LB_ERR)
        return;
    DWORD itemData = m_lstDetails.GetItemData(line);
    // The index passed is the packet's, not the detail line's, because that is the line to return
    // to. Lines without the link flag do nothing.
    if (itemData & LINE_LINK)
        m_followLink(PAGE_PREFIX, m_lstPackets.GetCurSel(), itemData);
}
