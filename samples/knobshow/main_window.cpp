// The main window: the link window made at creation, and one command per
// dialog of the custom controls.
#include "program.h"

#include "resource.h"
#include "shared_procs.h"

#include "platform/boundary_guard.h"
#include "suitelink/linkwindow/link_window.h"

WNDPROC g_savedLinkProc;

namespace {

LinkWindow g_link;
char g_noExtraParams[] = "";

struct DialogCommand
{
    UINT command;
    UINT dialog;
    DLGPROC procedure;
};

const DialogCommand kModalDialogs[] = {
    {IDM_COLOR, IDD_COLOR, Guarded<ColorDlgProc>},
    {IDM_COMBO, IDD_COMBO, Guarded<ComboDlgProc>},
    {IDM_GROUPBOX, IDD_GROUPBOX, Guarded<GroupBoxDlgProc>},
    {IDM_MISC, IDD_MISC, Guarded<MiscDlgProc>},
    {IDM_COUNTER, IDD_COUNTER, Guarded<CounterDlgProc>},
    {IDM_STATIC, IDD_STATIC, Guarded<StaticDlgProc>},
    {IDM_ABOUT, IDD_ABOUT, Guarded<AboutDlgProc>},
};

void OnCommand(HWND window, UINT command)
{
    for (const DialogCommand& modal : kModalDialogs)
        if (modal.command == command) {
            g_shared.DBMDialogBoxParam(g_instance, modal.dialog, window, modal.procedure, 0);
            return;
        }
    switch (command) {
    case IDM_EXIT:
        SendMessageA(window, WM_CLOSE, 0, 0);
        break;
    case IDM_MESSAGEBOX:
        g_shared.KmbMsgBox(g_instance, g_instance, "Message Box",
                           "This is a Kindrel 7.x Message Box.  It is the same as a Windows message box with the "
                           "sculptured look of Kindrel dialog boxes.",
                           MB_ICONINFORMATION, 0, window);
        break;
    case IDM_MODELESS:
        g_shared.DBMCreateDialogParam(g_instance, IDD_MODELESS, window, Guarded<ModelessDlgProc>, 0);
        break;
    }
}

}

BOOL CreateLinkWindow(HINSTANCE instance)
{
    LinkWindowRequest request;
    request.instance = instance;
    request.atomName = "VIEWER";
    request.savedCell = &g_savedLinkProc;
    request.allocTaskParam = g_shared.KutlAllocTaskParam;
    request.findParams = g_shared.KutlFindParams;
    request.commandLine = g_commandLine;
    request.findParamsExtra = g_noExtraParams;
    g_link = CreateLinkWindow(request);
    return g_link.window != nullptr;
}

HWND ViewerLinkWindow()
{
    return g_link.window;
}

void DestroyViewerLink()
{
    DestroyLinkWindow(g_link);
}

extern "C" LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        g_mainWindow = window;
        if (!CreateLinkWindow(g_instance)) {
            MessageBoxA(window, "Shared Code could not be initialized!", "Custom Control Sample", MB_OK);
            SendMessageA(window, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_COMMAND:
        OnCommand(window, LOWORD(wParam));
        return 0;
    case WM_DESTROY:
        DestroyViewerLink();
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}
