#pragma once
// Page 4: what the corruption check of the open file finds.
#include "framework/controls.h"
#include "framework/property_sheet.h"

class CTabSheet;

class CCorruptionPage : public CPropertyPage
{
public:
    CCorruptionPage() : CPropertyPage(IDD) {}
    enum { IDD = 133 };

    void Refresh(int flags);
    // Selection only: the Corruption page has no details.
    void SelectLine(int index);
    void DoDataExchange(CDataExchange* exchange) override;
    void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT item) override;

    CListBox m_lstSummary;
    CTabSheet* m_pSheet = nullptr;
};
