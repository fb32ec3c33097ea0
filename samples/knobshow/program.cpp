#include "program.h"

#include "resource.h"
#include "shared_procs.h"

#include "platform/boundary_guard.h"

HINSTANCE g_instance;
HWND g_mainWindow;
LPSTR g_commandLine;

namespace {

void RegisterMainClass(HINSTANCE instance)
{
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = GuardedWindowProc<WndProc>;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    windowClass.lpszMenuName = "CustCtrl";
    windowClass.lpszClassName = KNOBSHOW_CLASS;
    RegisterClassA(&windowClass);
}

}

int RunKnobshow(HINSTANCE instance, LPSTR commandLine, int show)
{
    g_instance = instance;
    g_commandLine = commandLine;
    if (!BindSharedCode()) {
        MessageBoxA(nullptr, "Couldn't find and load Shared Code", "CustCtrl", MB_OK);
        return 0;
    }
    RegisterMainClass(instance);
    char title[128] = "";
    LoadStringA(instance, IDS_TITLE, title, sizeof title);
    // A window whose link window failed is gone again by now (WM_CREATE
    // closed it), with the quit message posted.
    HWND window = CreateWindowExA(0, KNOBSHOW_CLASS, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (window != nullptr) {
        ShowWindow(window, show);
        UpdateWindow(window);
    }
    MSG message;
    int quitCode = 0;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (!g_shared.DBMIsDialogMessage(&message)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
    if (message.message == WM_QUIT)
        quitCode = int(message.wParam);
    FreeSharedCode();
    return quitCode;
}
