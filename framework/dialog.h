#pragma once
// Dialogs from templates: the dialog object takes over the window's messages
// at WM_INITDIALOG, so handlers and command maps work as for any window.
#include "ddx.h"
#include "wnd.h"

class CDialog : public CWnd
{
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

    virtual INT_PTR DoModal();
    void EndDialog(INT_PTR result) { ::EndDialog(m_hWnd, result); }

    // The default moves the members into the controls.
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange*) {}
    // save: controls into members. FALSE when a value was refused, or when an
    // exchange is already running (its refusal box is up): that one decides.
    BOOL UpdateData(BOOL save = TRUE);
    virtual void OnOK();
    virtual void OnCancel();

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate;

protected:
    CWnd* m_pParentWnd;
    bool m_bModal = false;
    // Binds the object at WM_INITDIALOG; every later message goes through AfxWndProc.
    static INT_PTR BeginDialog(CDialog* dialog, HWND window);

private:
    bool m_bExchanging = false;

    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};
