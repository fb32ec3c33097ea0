#include "samples/vo7dde/dialogs.h"

#include "samples/vo7dde/resource.h"
#include "samples/vo7dde/vo7dde_state.h"

INT_PTR CALLBACK CustomConvDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        CenterOnOwner(dialog, GetWindow(dialog, GW_OWNER));
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            GetDlgItemTextA(dialog, IDC_APPLICATION, szService, sizeof szService);
            GetDlgItemTextA(dialog, IDC_TOPIC, szTopic, sizeof szTopic);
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
