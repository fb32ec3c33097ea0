// Create 3rd Party Code: one code from the typed text, with the user's
// clipboard saved before and put back after.
#include "extensions/tagsmith/document_status.h"
#include "extensions/tagsmith/saved_clipboard.h"
#include "extensions/tagsmith/shared_code.h"
#include "extensions/tagsmith/tagsmith_ids.h"
#include "extensions/tagsmith/tpc_clipboard.h"
#include "extensions/tagsmith/tpc_dialogs.h"
#include "extensions/tagsmith/tpc_fragment.h"

namespace {
HWND HostOf(HWND dialog)
{
    return reinterpret_cast<HWND>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void CreateCode(HWND dialog)
{
    char text[kTpcTextMax + 1] = "";
    GetDlgItemTextA(dialog, IDC_TPC_TEXT, text, sizeof text);
    int count = SaveClipboard(dialog);
    if (count == -1)
        return;
    InsertTPC(dialog, HostOf(dialog), text);
    RestoreClipboard(dialog, count);
}
}

INT_PTR WINAPI CreateTPC_DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SendDlgItemMessageA(dialog, IDC_TPC_TEXT, EM_LIMITTEXT, kTpcTextMax, 0);
        SetFocus(GetDlgItem(dialog, IDC_TPC_TEXT));
        ShowCurrentDocument(dialog, HostOf(dialog));
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            CreateCode(dialog);
            g_core.DBMEndDialog(dialog, 1);
            return TRUE;
        case IDCANCEL:
            g_core.DBMEndDialog(dialog, 1);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROYCLIPBOARD:
        return FALSE;
    }
    return g_core.DBMDefDlgProc(dialog, static_cast<WORD>(message), wParam, lParam);
}
