// Find 3rd Party Code: each Find shows the next code's text; a search that
// finds nothing makes the next one start again from the top.
#include "extensions/tagsmith/document_status.h"
#include "extensions/tagsmith/shared_code.h"
#include "extensions/tagsmith/tagsmith_ids.h"
#include "extensions/tagsmith/tpc_clipboard.h"
#include "extensions/tagsmith/tpc_dialogs.h"
#include "extensions/tagsmith/tpc_fragment.h"

namespace {
// Per dialog: the host in DWLP_USER, whether the next Find starts a new
// search in GWLP_USERDATA.
HWND HostOf(HWND dialog)
{
    return reinterpret_cast<HWND>(GetWindowLongPtrA(dialog, DWLP_USER));
}

BOOL IsFirstSearch(HWND dialog)
{
    return GetWindowLongPtrA(dialog, GWLP_USERDATA) != 0;
}

void SetFirstSearch(HWND dialog, BOOL first)
{
    SetWindowLongPtrA(dialog, GWLP_USERDATA, first);
    SetDlgItemTextA(dialog, IDOK, first ? "Find First" : "Find Next");
}

void FindCode(HWND dialog)
{
    char text[kTpcTextMax + 1] = "";
    FindNextTPC(dialog, HostOf(dialog), IsFirstSearch(dialog), text);
    SetDlgItemTextA(dialog, IDC_TPC_TEXT, text);
    SetFirstSearch(dialog, text[0] == '\0');
}
}

INT_PTR WINAPI FindTPC_DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(dialog, DWLP_USER, lParam);
        SetFirstSearch(dialog, TRUE);
        ShowCurrentDocument(dialog, HostOf(dialog));
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            FindCode(dialog);
            return TRUE;
        case IDCANCEL:
            g_core.DBMEndDialog(dialog, 1);
            return TRUE;
        }
        break;
    }
    return g_core.DBMDefDlgProc(dialog, static_cast<WORD>(message), wParam, lParam);
}
