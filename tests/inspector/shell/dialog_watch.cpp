#include "dialog_watch.h"

namespace {
HHOOK g_hook = nullptr;
HWND g_window = nullptr;
DialogWatch::Action g_action;
int g_seen = 0;

// Any dialog but the window, whatever its owner: Wine's print dialog first
// shows its "no printer" box with an owner of its own.
LRESULT CALLBACK Watch(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (code == HCBT_ACTIVATE && window != g_window && lstrcmpA(className, "#32770") == 0) {
        g_seen++;
        g_action(window);
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}
}

DialogWatch::DialogWatch(HWND window, Action action)
{
    g_window = window;
    g_action = std::move(action);
    g_seen = 0;
    g_hook = SetWindowsHookExA(WH_CBT, Watch, nullptr, GetCurrentThreadId());
}

DialogWatch::~DialogWatch()
{
    UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
    g_window = nullptr;
    g_action = nullptr;
}

int DialogWatch::seen() const
{
    return g_seen;
}

std::string TextOf(HWND window)
{
    char text[256] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}
