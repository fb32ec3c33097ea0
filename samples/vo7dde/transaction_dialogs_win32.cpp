#include "samples/vo7dde/dialogs.h"

#include "samples/vo7dde/conversations.h"
#include "samples/vo7dde/resource.h"
#include "samples/vo7dde/transactions.h"
#include "samples/vo7dde/vo7dde_state.h"

namespace {
// The list line selected when the dialog opened: the conversation it acts on.
LRESULT g_openedLine = LB_ERR;

// Asks before a new transaction replaces the slot's pending one; false keeps the dialog open.
bool MayReplacePending(HWND dialog, int slot)
{
    if (dwPendingXact[slot] == 0)
        return true;
    if (MessageBoxA(dialog, "Abort current transaction?", "VO7DDE", MB_SYSTEMMODAL | MB_ICONERROR | MB_YESNO)
        != IDYES)
        return false;
    AbandonPending(slot);
    return true;
}

void Run(HWND dialog, TransactionKind kind)
{
    int slot = FindConversation(static_cast<int>(g_openedLine));
    if (slot < 0) {
        ShowTransactionFailed(dialog, kind);
        EndDialog(dialog, IDCANCEL);
        return;
    }
    if (!MayReplacePending(dialog, slot))
        return;
    // Zeroed, so a data handle made from the whole buffer sends nothing but the text.
    char data[DATA_SIZE] = {};
    char item[DATA_SIZE] = {};
    GetDlgItemTextA(dialog, IDC_DATA, data, sizeof data);
    GetDlgItemTextA(dialog, IDC_ITEM, item, sizeof item);
    RunTransaction(dialog, slot, kind, data, IsDlgButtonChecked(dialog, IDC_USE_DATA_HANDLE) == BST_CHECKED, item);
    EndDialog(dialog, IDOK);
}

INT_PTR TransactionDlgProc(TransactionKind kind, HWND dialog, UINT message, WPARAM wParam)
{
    switch (message) {
    case WM_INITDIALOG:
        g_openedLine = SendMessageA(hwndConvList, LB_GETCURSEL, 0, 0);
        CenterOnOwner(dialog, GetWindow(dialog, GW_OWNER));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            Run(dialog, kind);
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
}

INT_PTR CALLBACK ExecuteDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return TransactionDlgProc(TRANSACTION_EXECUTE, dialog, message, wParam);
}

INT_PTR CALLBACK PokeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return TransactionDlgProc(TRANSACTION_POKE, dialog, message, wParam);
}

INT_PTR CALLBACK RequestDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    return TransactionDlgProc(TRANSACTION_REQUEST, dialog, message, wParam);
}
