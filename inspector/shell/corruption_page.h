#pragma once
// Page 4: what the corruption check of the open file finds.
#include "link_follower.h"
#include "framework/controls.h"
#include "framework/property_sheet.h"

class CTabSheet;

class CCorruptionPage : public CPropertyPage
{
public:
    CCorruptionPage() : CPropertyPage(IDD) {}
    enum { IDD = 133 };

    // Only the low byte of flags counts: the font, and the document (the check runs again).
    void Refresh(int flags);
    // Selection only: the Corruption page has no details.
    void SelectLine(int index);
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnDrawItem(int idCtl, LPDRAWITEMSTRUCT item) override;

    // A line that names a packet or a record jumps there.
    void OnDblclkSummary();

    CListBox m_lstSummary;
    CTabSheet* m_pSheet = nullptr;
    LinkFollower m_followLink;

    DECLARE_MESSAGE_MAP()
};
