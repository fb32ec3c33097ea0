// The modeless dialog that places itself at the sides of the main window.
#include "program.h"

#include "resource.h"
#include "shared_procs.h"

namespace {

struct PositionButton
{
    WORD id;
    UINT code;  // 1 left, 2 right, 4 top, 8 bottom
};

const PositionButton kPositionButtons[] = {
    {IDC_POS_CENTER, 15}, {IDC_POS_VCENTER, 12}, {IDC_POS_HCENTER, 3}, {IDC_POS_TOP, 4},
    {IDC_POS_BOTTOM, 8},  {IDC_POS_LEFT, 1},     {IDC_POS_RIGHT, 2},
};

}

extern "C" INT_PTR CALLBACK ModelessDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        g_shared.DBMCenterWindow(dialog, 1);
        return 1;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)
            break;
        for (const PositionButton& button : kPositionButtons)
            if (button.id == LOWORD(wParam))
                g_shared.DBMPositionWindow(dialog, g_mainWindow, button.code, 1);
        return 1;
    }
    return DefaultDialogMessage(dialog, message, wParam, lParam);
}
