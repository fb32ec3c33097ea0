#include "property_sheet.h"

#include "platform/boundary_guard.h"

INT_PTR CALLBACK CPropertyPage::PageProc(HWND window, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        const PROPSHEETPAGEA* description = reinterpret_cast<const PROPSHEETPAGEA*>(lParam);
        return BeginDialog(reinterpret_cast<CPropertyPage*>(description->lParam), window);
    }
    return FALSE;
}

HPROPSHEETPAGE CPropertyPage::CreatePageHandle()
{
    PROPSHEETPAGEA description = {};
    description.dwSize = sizeof description;
    description.dwFlags = PSP_DEFAULT;
    description.hInstance = GetModuleHandleA(nullptr);
    description.pszTemplate = MAKEINTRESOURCEA(m_nIDTemplate);
    description.pfnDlgProc = Guarded<PageProc>;
    description.lParam = reinterpret_cast<LPARAM>(this);
    return CreatePropertySheetPageA(&description);
}

BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header->hwndFrom == GetParent()) {
        switch (header->code) {
        case PSN_KILLACTIVE:
            *result = OnKillActive() ? FALSE : TRUE;  // TRUE keeps the user on the page
            SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *result);
            return TRUE;
        case PSN_SETACTIVE:
            *result = OnSetActive() ? 0 : -1;
            SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, *result);
            return TRUE;
        default:
            break;
        }
    }
    return CDialog::OnNotify(wParam, lParam, result);
}

INT_PTR CPropertySheet::Run(DWORD extraFlags)
{
    std::vector<HPROPSHEETPAGE> handles;
    for (CPropertyPage* page : m_pages)
        handles.push_back(page->CreatePageHandle());

    PROPSHEETHEADERA header = {};
    header.dwSize = sizeof header;
    // No PSH_HASHELP: comctl32 then keeps the Help button hidden in the rightmost slot.
    header.dwFlags = PSH_DEFAULT | extraFlags;
    header.hwndParent = m_pParentWnd != nullptr ? m_pParentWnd->m_hWnd : nullptr;
    header.hInstance = GetModuleHandleA(nullptr);
    header.pszCaption = m_strCaption;
    header.nPages = static_cast<UINT>(handles.size());
    header.nStartPage = m_nStartPage;
    header.phpage = handles.data();
    HookNextCreation();
    return PropertySheetA(&header);
}

INT_PTR CPropertySheet::DoModal()
{
    return Run(0);
}

BOOL CPropertySheet::Create()
{
    return Run(PSH_MODELESS) != 0 && m_hWnd != nullptr;
}

BOOL CPropertySheet::SetActivePage(int index)
{
    return static_cast<BOOL>(SendMessage(PSM_SETCURSEL, static_cast<WPARAM>(index), 0));
}

int CPropertySheet::GetActiveIndex() const
{
    LRESULT page = SendMessage(PSM_GETCURRENTPAGEHWND);
    return static_cast<int>(SendMessage(PSM_HWNDTOINDEX, static_cast<WPARAM>(page), 0));
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        LRESULT result = Default();
        OnInitDialog();
        return result;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
