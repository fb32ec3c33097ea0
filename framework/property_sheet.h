#pragma once
// Property sheets and pages over comctl32. The sheet object is bound when its
// window is created (so it sees WM_CREATE); its OnInitDialog runs after
// comctl32's own set-up. Pages are created when first shown.
#include "dialog.h"

#include <commctrl.h>

#include <vector>

class CPropertyPage : public CDialog
{
public:
    explicit CPropertyPage(UINT templateId) : CDialog(templateId) {}

    // TRUE lets the user leave the page; the default refuses when a value does not parse.
    virtual BOOL OnKillActive();
    virtual BOOL OnSetActive() { return TRUE; }

    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    HPROPSHEETPAGE CreatePageHandle();

private:
    static INT_PTR CALLBACK PageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

class CPropertySheet : public CWnd
{
public:
    explicit CPropertySheet(LPCSTR caption, CWnd* parent = nullptr, UINT selectPage = 0)
        : m_strCaption(caption), m_pParentWnd(parent), m_nStartPage(selectPage) {}

    void AddPage(CPropertyPage* page) { m_pages.push_back(page); }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CPropertyPage* GetPage(int index) const { return m_pages.at(static_cast<size_t>(index)); }

    // Runs the sheet until it closes.
    INT_PTR DoModal();
    // A sheet that returns at once (for tests); DestroyWindow ends it.
    BOOL Create();
    BOOL SetActivePage(int index);
    int GetActiveIndex() const;

    virtual BOOL OnInitDialog() { return TRUE; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CString m_strCaption;

private:
    INT_PTR Run(DWORD extraFlags);

    CWnd* m_pParentWnd;
    UINT m_nStartPage;
    std::vector<CPropertyPage*> m_pages;
};
