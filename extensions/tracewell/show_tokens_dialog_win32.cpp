// The Show Tokens dialog: the token log and its Close and Reset buttons.
#include "extensions/tracewell/dialog_procs.h"
#include "extensions/tracewell/module_state.h"
#include "extensions/tracewell/resource.h"
#include "extensions/tracewell/shared_procs.h"
#include "extensions/tracewell/token_log.h"

namespace {
// Bottom right of the focus window.
const UINT kBottomRight = 2 | 8;
}

extern "C" INT_PTR WINAPI ShowTknDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        g_core.DBMPositionWindow(dialog, GetFocus(), kBottomRight, 0);
        INT tabStops[] = {90, 125};
        SendDlgItemMessageA(dialog, IDC_TOKENLIST, LB_SETTABSTOPS, 2, reinterpret_cast<LPARAM>(tabStops));
        return FALSE;
    }
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDCANCEL:
            g_core.DBMEndDialog(dialog, 1);
            return TRUE;
        case IDC_RESET:
            SendDlgItemMessageA(dialog, IDC_TOKENLIST, LB_RESETCONTENT, 0, 0);
            ResetTokenLog();
            return TRUE;
        }
        break;
    case WM_DESTROY:
        // Also when the host destroys it with its owner: the handle must
        // not outlive the window.
        ResetTokenLog();
        g_showTokensDialog = nullptr;
        break;
    }
    return g_core.DBMDefDlgProc(dialog, static_cast<WORD>(message), wParam, lParam);
}
