#include "program.h"

#include "compiler_choice.h"
#include "edit_window.h"
#include "resource.h"
#include "shared_procs.h"
#include "token_code.h"
#include "platform/boundary_guard.h"
#include "suitelink/linkwindow/link_window.h"
#include "suitelink/linkwindow/shared_message.h"

namespace {

LinkWindow g_link;

}

BOOL CreateInserterLink(HINSTANCE instance)
{
    LinkWindowRequest request;
    request.instance = instance;
    request.atomName = "TPCODEGEN";
    request.allocTaskParam = g_shared.KutlAllocTaskParam;
    request.findParams = g_shared.KutlFindParams;
    request.commandLine = g_commandLine;
    g_link = CreateLinkWindow(request);
    return g_link.window != nullptr;
}

HWND InserterLinkWindow()
{
    return g_link.window;
}

namespace {

void OpenCommandInserter(HWND window)
{
    g_shared.KmacCommandInserter(GlobalFindAtomA("Lexaro"), KD_LANG_US, window, KMAC_FLAGS_TOKENSCRIBE,
                                 INSERTER_CAPTION, "", "C&ompilers", 0, nullptr, Guarded<CompilersButton>);
    int stored = ReadCompilerType();
    if (stored != 0)
        g_compiler = stored;
    else
        g_shared.DBMDialogBoxParam(g_instance, IDD_COMPILERS, g_inserterWindow, Guarded<CompilerDlgProc>, 0);
}

void OnCreate(HWND window)
{
    if (!CreateInserterLink(g_instance)) {
        MessageBoxA(window, "Shared Code could not be initialized!", "Marrowlane", MB_OK);
        PostMessageA(window, WM_CLOSE, 0, 0);
        return;
    }
    SendMessageA(window, WM_COMMAND, IDM_OPEN_INSERTER, 0);
    g_inserterWindow = FindWindowA(nullptr, INSERTER_CAPTION);
    if (g_inserterWindow != nullptr)
        PostMessageA(g_inserterWindow, WM_SETFOCUS, 0, 0);
}

void OnInsertText(LPSTR text)
{
    if (FindEditWindow(g_compiler) == nullptr)
        ShowCompilerNotRunning();
    else
        InsertTknCode(text);
}

}

void DestroyInserterLink()
{
    DestroyLinkWindow(g_link);
}

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDM_OPEN_INSERTER:
            OpenCommandInserter(window);
            break;
        case IDM_ABOUT:
            g_shared.DBMDialogBoxParam(g_instance, IDD_ABOUT, g_inserterWindow, Guarded<AboutDlgProc>, 0);
            break;
        }
        return 0;
    default:
        ActOnSharedNotice(g_sharedMessage, window, message, wParam, lParam, OnInsertText);
        return DefWindowProcA(window, message, wParam, lParam);
    }
}
