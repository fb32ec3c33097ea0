#pragma once
// Page 3: which codes or record types the Codes page lists, and the
// interval of the automatic refresh.
#include "framework/controls.h"
#include "framework/property_sheet.h"

class CTabSheet;

class CLXPage : public CPropertyPage
{
public:
    CLXPage() : CPropertyPage(IDD) {}
    enum { IDD = 132 };

    void Refresh(int flags);
    // The list's selection into the sheet's masks.
    void Apply();
    void DoDataExchange(CDataExchange* exchange) override;

    CListBox m_lstCodes;
    int m_nInterval = 60;
    BOOL m_bViewInvalid = FALSE;
    CTabSheet* m_pSheet = nullptr;
};
