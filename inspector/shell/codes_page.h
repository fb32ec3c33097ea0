#pragma once
// Page 2: every code of the document area (or record of a graphics file)
// and the selected one's details.
#include "framework/controls.h"
#include "framework/property_sheet.h"

class CTabSheet;

class CCodesPage : public CPropertyPage
{
public:
    CCodesPage() : CPropertyPage(IDD) {}
    enum { IDD = 131 };

    void Refresh(int flags);
    // Selects that line of the codes list and shows its details.
    void SelectLine(int index);
    void OnSelchangeCodes();
    void DoDataExchange(CDataExchange* exchange) override;
    void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT item) override;

    CListBox m_lstDetails;
    CListBox m_lstCodes;
    BOOL m_bHex = FALSE;
    BOOL m_bFilterCodes = FALSE;
    CTabSheet* m_pSheet = nullptr;
};
