#include "dialog.h"

#include "platform/boundary_guard.h"

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return BeginDialog(reinterpret_cast<CDialog*>(lParam), window);
    return FALSE;
}

INT_PTR CDialog::BeginDialog(CDialog* dialog, HWND window)
{
    dialog->SubclassWindow(window);
    return dialog->OnInitDialog();
}

INT_PTR CDialog::DoModal()
{
    m_bModal = true;
    HWND parent = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    INT_PTR result = DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(m_nIDTemplate), parent,
                                     Guarded<DialogProc>, reinterpret_cast<LPARAM>(this));
    m_bModal = false;
    return result;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::UpdateData(BOOL save)
{
    // A refusal box takes the focus from the control, and an exchange its
    // EN_KILLFOCUS starts would stack a second box on the first.
    if (m_bExchanging)
        return FALSE;
    m_bExchanging = true;
    CDataExchange exchange(this, save);
    DoDataExchange(&exchange);
    m_bExchanging = false;
    return !exchange.m_bFailed;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (!m_bModal || HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK:
        OnOK();
        return TRUE;
    case IDCANCEL:
        OnCancel();
        return TRUE;
    default:
        return FALSE;
    }
}
