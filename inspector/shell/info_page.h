#pragma once
// Page 0: the prefix header's fields and the compound file's tree.
#include "framework/controls.h"
#include "framework/property_sheet.h"

class CTabSheet;

class CInfoPage : public CPropertyPage
{
public:
    CInfoPage() : CPropertyPage(IDD) {}
    ~CInfoPage() override { delete m_pImageList; }
    enum { IDD = 129 };

    void Refresh(int flags);
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    // A branch opened or closed: its folder picture follows.
    void OnItemExpanded(NMHDR* header, LRESULT* result);

    CStatic m_stcClassId;
    CTreeCtrl m_tree;
    CListBox m_lstGeneral;
    CTabSheet* m_pSheet = nullptr;
    CImageList* m_pImageList = nullptr;

    DECLARE_MESSAGE_MAP()
};
