#include "program.h"

#include "resource.h"
#include "shared_procs.h"
#include "platform/boundary_guard.h"
#include "suitelink/linkwindow/shared_message.h"

HINSTANCE g_instance;
LPSTR g_commandLine;
HWND g_inserterWindow;
UINT g_sharedMessage;

namespace {

BOOL RegisterMainClass(HINSTANCE instance)
{
    WNDCLASSA windowClass = {};
    windowClass.style = CS_HREDRAW | CS_VREDRAW;
    windowClass.lpfnWndProc = GuardedWindowProc<WndProc>;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(IDI_TOKENSCRIBE));
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    windowClass.lpszClassName = TOKENSCRIBE_CLASS;
    return RegisterClassA(&windowClass) != 0;
}

}

int RunTokenscribe(HINSTANCE instance, LPSTR commandLine, int show)
{
    g_instance = instance;
    g_commandLine = commandLine;
    if (FindWindowA(TOKENSCRIBE_CLASS, nullptr) != nullptr) {
        MessageBoxA(GetFocus(), "Token Code Inserter is already running!", "Token Code Inserter", MB_ICONSTOP);
        return 0;
    }
    if (!BindSharedCode())
        return -1;
    g_sharedMessage = g_shared.KshSharedMsg();
    GuardQueuedInsertText(g_sharedMessage);
    RegisterMainClass(instance);
    HWND window = CreateWindowA(TOKENSCRIBE_CLASS, TOKENSCRIBE_TITLE, WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX,
                                -100, -100, 1, 1, nullptr, nullptr, instance, nullptr);
    MSG message = {};
    if (window != nullptr) {
        ShowWindow(window, show);
        UpdateWindow(window);
        while (GetMessageA(&message, nullptr, 0, 0) > 0) {
            if (!g_shared.DBMIsDialogMessage(&message)) {
                TranslateMessage(&message);
                DispatchMessageA(&message);
            }
        }
    }

    DestroyInserterLink();
    UnguardQueuedInsertText();
    FreeSharedCode();
    return window != nullptr ? static_cast<int>(message.wParam) : -1;
}
