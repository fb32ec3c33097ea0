#pragma once
// Page 1: the packets of the prefix and the selected packet's details.
#include "link_follower.h"
#include "framework/controls.h"
#include "framework/property_sheet.h"
#include "inspector/docformat/decoder_types.h"

class CTabSheet;

class CPrefixPage : public CPropertyPage
{
public:
    CPrefixPage() : CPropertyPage(IDD) {}
    enum { IDD = 130 };

    // Nothing before the page has been shown once.
    void Refresh(int flags);
    void RefreshContents(int flags);
    // Selects packet id (its line) and shows its details.
    void SelectPacket(int id);
    void OnSelchangePackets();
    void OnHexDisplay();
    void OnDblclkDetails();
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT item) override;

    CListBox m_lstPackets;
    CListBox m_lstDetails;
    BOOL m_bHex = FALSE;
    CTabSheet* m_pSheet = nullptr;
    LinkFollower m_followLink;

private:
    DumpMode Mode() const { return m_bHex ? DUMP_HEX : DUMP_FORMATTED; }

    DECLARE_MESSAGE_MAP()
};
