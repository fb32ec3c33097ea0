#include "program.h"

#include "shared_procs.h"

INT_PTR DefaultDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        g_shared.DBMEndDialog(dialog, 0);
        return 1;
    }
    return g_shared.DBMDefDlgProc(dialog, WORD(message), wParam, lParam);
}
