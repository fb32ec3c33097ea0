#pragma once
// Page 1: the packets of the prefix and the selected packet's details.
#include "framework/controls.h"
#include "framework/property_sheet.h"

class CTabSheet;

class CPrefixPage : public CPropertyPage
{
public:
    CPrefixPage() : CPropertyPage(IDD) {}
    enum { IDD = 130 };

    void Refresh(int flags);
    // Selects packet id (its line) and shows its details.
    void SelectPacket(int id);
    void OnSelchangePackets();
    void DoDataExchange(CDataExchange* exchange) override;
    void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT item) override;

    CListBox m_lstPackets;
    CListBox m_lstDetails;
    BOOL m_bHex = FALSE;
    CTabSheet* m_pSheet = nullptr;
};
