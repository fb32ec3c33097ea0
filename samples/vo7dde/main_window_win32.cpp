#include "samples/vo7dde/main_window.h"

#include "platform/boundary_guard.h"
#include "samples/vo7dde/conversations.h"
#include "samples/vo7dde/dde_callback.h"
#include "samples/vo7dde/dialogs.h"
#include "samples/vo7dde/resource.h"
#include "samples/vo7dde/vo7dde_state.h"

namespace {
void ShowConnectFailed(HWND window)
{
    char text[NAME_SIZE] = "";
    LoadStringA(g_instance, IDS_CONNECT_FAILED, text, sizeof text);
    MessageBoxA(window, text, "VO7DDE", MB_ICONEXCLAMATION);
}

// The known pairs' strings follow the menu commands: service, then topic.
void ConnectKnownPair(HWND window, WORD command)
{
    UINT service = IDS_LEXARO_SERVICE + 2 * (command - IDM_CONNECT_LEXARO);
    LoadStringA(g_instance, service, szService, sizeof szService);
    LoadStringA(g_instance, service + 1, szTopic, sizeof szTopic);
    if (!ConnectConversation())
        ShowConnectFailed(window);
}

void ConnectUserDefined(HWND window)
{
    if (DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_CUSTOM_CONVERSATION), window, Guarded<CustomConvDlgProc>,
                        0) != IDOK)
        return;
    if (!ConnectConversation())
        ShowConnectFailed(window);
}

void DisconnectSelected()
{
    LRESULT line = SendMessageA(hwndConvList, LB_GETCURSEL, 0, 0);
    if (line == LB_ERR) {
        MessageBeep(MB_ICONASTERISK);
        return;
    }
    if (!DisconnectLine(static_cast<int>(line)))
        MessageBeep(MB_ICONASTERISK);
}

void OpenTransaction(HWND window, int dialog, DLGPROC procedure)
{
    if (SendMessageA(hwndConvList, LB_GETCURSEL, 0, 0) == LB_ERR) {
        MessageBeep(MB_ICONASTERISK);
        MessageBoxA(GetFocus(), "Please select a conversation!", "VO7DDE", MB_SYSTEMMODAL | MB_ICONERROR);
        return;
    }
    DialogBoxParamA(g_instance, MAKEINTRESOURCEA(dialog), window, procedure, 0);
}

void FillClientArea(HWND window)
{
    RECT client = {};
    GetClientRect(window, &client);
    MoveWindow(hwndConvList, 0, 0, client.right, client.bottom, TRUE);
}
}

HWND CreateMainWindow(HINSTANCE instance, HINSTANCE previous)
{
    g_instance = instance;
    if (previous == nullptr) {
        WNDCLASSA windowClass = {};
        windowClass.style = CS_HREDRAW | CS_VREDRAW;
        windowClass.lpfnWndProc = GuardedWindowProc<DdeSampleWndProc>;
        windowClass.hInstance = instance;
        windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_VO7DDE));
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        windowClass.lpszMenuName = MAKEINTRESOURCEA(IDM_MAIN_MENU);
        windowClass.lpszClassName = "VO7DDE";
        RegisterClassA(&windowClass);
    }
    return CreateWindowA("VO7DDE", "Vantrell Office 7 DDE Sample Application", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                         CW_USEDEFAULT, 400, 200, nullptr, nullptr, instance, nullptr);
}

BOOL StartDde()
{
    if (DdeInitializeA(&idInst, Guarded<DdeSampleCallback>, APPCMD_CLIENTONLY, 0) != DMLERR_NO_ERROR)
        return FALSE;
    for (int slot = 0; slot < MAX_CONVERSATIONS; ++slot) {
        hConv[slot] = nullptr;
        dwPendingXact[slot] = 0;
    }
    return TRUE;
}

LRESULT OnDdeMenuCommand(HWND window, WPARAM wParam, LPARAM lParam)
{
    WORD command = LOWORD(wParam);
    switch (command) {
    case IDM_EXIT:
        DestroyWindow(window);
        return 0;
    case IDM_CONNECT_LEXARO:
    case IDM_CONNECT_TABULON:
    case IDM_CONNECT_MAILMESH:
    case IDM_CONNECT_VIZMORA:
    case IDM_CONNECT_VELLUMARK:
    case IDM_CONNECT_CONTACTRA:
    case IDM_CONNECT_RQWIN:
        ConnectKnownPair(window, command);
        return 0;
    case IDM_CONNECT_USER_DEFINED:
        ConnectUserDefined(window);
        return 0;
    case IDM_DISCONNECT:
        DisconnectSelected();
        return 0;
    case IDM_EXECUTE:
        OpenTransaction(window, IDD_EXECUTE, Guarded<ExecuteDlgProc>);
        return 0;
    case IDM_REQUEST:
        OpenTransaction(window, IDD_REQUEST, Guarded<RequestDlgProc>);
        return 0;
    case IDM_POKE:
        OpenTransaction(window, IDD_POKE, Guarded<PokeDlgProc>);
        return 0;
    case IDM_ABOUT:
        DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_ABOUT), window, Guarded<DdeAboutDlgProc>, 0);
        return 0;
    case IDM_OPTIONS:
        DialogBoxParamA(g_instance, MAKEINTRESOURCEA(IDD_OPTIONS), window, Guarded<OptionsDlgProc>, 0);
        return 0;
    case IDM_DISCONNECT_ALL:
        DisconnectAll();
        return 0;
    default:
        return DefWindowProcA(window, WM_COMMAND, wParam, lParam);
    }
}

LRESULT CALLBACK DdeSampleWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        hwndConvList = CreateWindowA("LISTBOX", "",
                                     WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT, 0, 0,
                                     0, 0, window, reinterpret_cast<HMENU>(IDC_CONVERSATION_LIST), g_instance, nullptr);
        FillClientArea(window);
        return 0;
    case WM_SIZE:
        if (wParam == SIZE_RESTORED || wParam == SIZE_MAXIMIZED)
            FillClientArea(window);
        return 0;
    case WM_DESTROY:
        DisconnectAll();
        DdeUninitialize(idInst);
        idInst = 0;
        PostQuitMessage(0);
        return 0;
    case WM_COMMAND:
        return OnDdeMenuCommand(window, wParam, lParam);
    default:
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
