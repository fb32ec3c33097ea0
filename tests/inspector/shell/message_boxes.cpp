#include "message_boxes.h"

#include <windows.h>

namespace {
HHOOK g_hook = nullptr;
std::vector<CaughtBox>* g_caught = nullptr;

std::string TextOf(HWND window)
{
    char text[1024] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

LRESULT CALLBACK CatchMessageBoxes(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE && g_caught != nullptr) {
        HWND window = reinterpret_cast<HWND>(wParam);
        char className[16] = "";
        GetClassNameA(window, className, sizeof className);
        HWND text = GetDlgItem(window, 0xFFFF);
        if (lstrcmpA(className, "#32770") == 0 && text != nullptr) {
            g_caught->push_back({TextOf(window), TextOf(text)});
            PostMessageA(window, WM_COMMAND, IDOK, 0);
        }
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}
}

MessageBoxes::MessageBoxes()
{
    g_caught = &m_boxes;
    g_hook = SetWindowsHookExA(WH_CBT, CatchMessageBoxes, nullptr, GetCurrentThreadId());
}

MessageBoxes::~MessageBoxes()
{
    UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
    g_caught = nullptr;
}
