// The Send Token dialog: the application, the typed command, its result and
// its returned value.
#include "extensions/tracewell/app_table.h"
#include "extensions/tracewell/dialog_procs.h"
#include "extensions/tracewell/example_tokens.h"
#include "extensions/tracewell/module_state.h"
#include "extensions/tracewell/resource.h"
#include "extensions/tracewell/send_token.h"
#include "extensions/tracewell/shared_procs.h"

#include <cstring>

namespace {
// Bottom left of the focus window.
const UINT kBottomLeft = 1 | 8;
const int kApplicationNameMax = 51;

// The item that holds exactly name; CB_FINDSTRINGEXACT follows the locale's
// comparison and can stop at a name that only looks the same.
LRESULT ItemNamed(HWND combo, LPCSTR name)
{
    LRESULT count = SendMessageA(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT item = 0; item < count; ++item) {
        char text[kApplicationNameMax + 1] = "";
        if (SendMessageA(combo, CB_GETLBTEXTLEN, item, 0) <= kApplicationNameMax &&
            SendMessageA(combo, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text)) != CB_ERR &&
            std::strcmp(text, name) == 0)
            return item;
    }
    return CB_ERR;
}

void InitSendDialog(HWND dialog, WORD appAtom)
{
    g_core.DBMPositionWindow(dialog, GetFocus(), kBottomLeft, 0);
    HWND applications = GetDlgItem(dialog, IDC_APPLICATION);
    for (int i = 0; i < g_appCount; ++i)
        SendMessageA(applications, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(g_apps[i].szName));
    int index = FindAppByAtom(appAtom);
    LPCSTR name = index >= 0 ? g_apps[index].szName : "";
    SendMessageA(applications, CB_SETCURSEL, ItemNamed(applications, name), 0);
    FillExampleTokens(dialog, IDC_TOKENTEXT, name);
}

void SendTypedToken(HWND dialog)
{
    char application[kApplicationNameMax + 1] = "";
    char tokenText[kTokenTextMax + 1] = "";
    GetDlgItemTextA(dialog, IDC_APPLICATION, application, sizeof application);
    GetDlgItemTextA(dialog, IDC_TOKENTEXT, tokenText, sizeof tokenText);
    SendTknText(application, tokenText);
}

void ApplicationChosen(HWND dialog)
{
    HWND applications = GetDlgItem(dialog, IDC_APPLICATION);
    LRESULT item = SendMessageA(applications, CB_GETCURSEL, 0, 0);
    char name[kApplicationNameMax + 1] = "";
    if (item != CB_ERR && SendMessageA(applications, CB_GETLBTEXTLEN, item, 0) <= kApplicationNameMax)
        SendMessageA(applications, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(name));
    FillExampleTokens(dialog, IDC_TOKENTEXT, name);
}
}

extern "C" INT_PTR WINAPI SendTknDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        InitSendDialog(dialog, static_cast<WORD>(lParam));
        return FALSE;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            SendTypedToken(dialog);
            return TRUE;
        case IDCANCEL:
            g_core.DBMEndDialog(dialog, 1);
            return TRUE;
        case IDC_APPLICATION:
            if (HIWORD(wParam) == CBN_SELCHANGE) {
                ApplicationChosen(dialog);
                return FALSE;
            }
            break;
        }
        break;
    case WM_DESTROY:
        g_sendTokenDialog = nullptr;
        break;
    }
    return g_core.DBMDefDlgProc(dialog, static_cast<WORD>(message), wParam, lParam);
}
