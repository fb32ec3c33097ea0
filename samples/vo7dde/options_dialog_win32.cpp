#include "samples/vo7dde/dialogs.h"

#include "samples/vo7dde/resource.h"
#include "samples/vo7dde/timeout_text.h"
#include "samples/vo7dde/vo7dde_state.h"

#include <cstdio>

static_assert(LONGEST_TIMEOUT == TIMEOUT_ASYNC - 1, "no typed timeout asks for the asynchronous mode");

namespace {
void ShowMode(HWND dialog)
{
    bool asynchronous = transactionTimeout == TIMEOUT_ASYNC;
    CheckRadioButton(dialog, IDC_SYNCHRONOUS, IDC_ASYNCHRONOUS, asynchronous ? IDC_ASYNCHRONOUS : IDC_SYNCHRONOUS);
    char timeout[NAME_SIZE] = "2000";
    if (!asynchronous)
        snprintf(timeout, sizeof timeout, "%lu", static_cast<unsigned long>(transactionTimeout));
    SetDlgItemTextA(dialog, IDC_TIMEOUT, timeout);
    EnableWindow(GetDlgItem(dialog, IDC_TIMEOUT), !asynchronous);
}

void KeepMode(HWND dialog)
{
    if (IsDlgButtonChecked(dialog, IDC_ASYNCHRONOUS) == BST_CHECKED) {
        transactionTimeout = TIMEOUT_ASYNC;
        return;
    }
    char timeout[NAME_SIZE] = "";
    GetDlgItemTextA(dialog, IDC_TIMEOUT, timeout, sizeof timeout);
    transactionTimeout = ParseTimeout(timeout);
}
}

INT_PTR CALLBACK OptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        CenterOnOwner(dialog, GetWindow(dialog, GW_OWNER));
        ShowMode(dialog);
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDC_SYNCHRONOUS:
        case IDC_ASYNCHRONOUS:
            EnableWindow(GetDlgItem(dialog, IDC_TIMEOUT), LOWORD(wParam) == IDC_SYNCHRONOUS);
            return TRUE;
        case IDOK:
            KeepMode(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}
