#include "box_catcher.h"

#include <windows.h>

namespace {
// A box is caught when it activates: its text is in place by then, and the
// IDOK posted to it ends its own modal loop.
HHOOK g_hook = nullptr;
std::vector<CaughtBox>* g_caught = nullptr;

std::string WindowText(HWND window)
{
    char text[1024] = "";
    if (window != nullptr)
        GetWindowTextA(window, text, sizeof text);
    return text;
}

LRESULT CALLBACK CatchBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && g_caught != nullptr) {
        HWND window = reinterpret_cast<HWND>(wParam);
        char className[16] = "";
        GetClassNameA(window, className, sizeof className);
        // A message box is a dialog with its text in static 0xFFFF; other
        // dialogs (a property sheet activated again) are left alone.
        HWND text = GetDlgItem(window, 0xFFFF);
        if (lstrcmpA(className, "#32770") == 0 && text != nullptr) {
            g_caught->push_back({WindowText(window), WindowText(text)});
            PostMessageA(window, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}
}

BoxCatcher::BoxCatcher()
{
    g_caught = &m_boxes;
    g_hook = SetWindowsHookExA(WH_CBT, CatchBoxes, nullptr, GetCurrentThreadId());
}

BoxCatcher::~BoxCatcher()
{
    UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
    g_caught = nullptr;
}

std::vector<CaughtBox> BoxCatcher::boxes()
{
    return m_boxes;
}
