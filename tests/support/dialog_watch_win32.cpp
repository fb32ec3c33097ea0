#include "dialog_watch.h"

#include <algorithm>
#include <vector>

namespace {
// One hook for all the watches alive on the thread.
HHOOK g_hook = nullptr;
std::vector<DialogWatch*> g_watches;
}

DialogWatch::DialogWatch(HWND window, Action action) : m_window(window), m_action(std::move(action))
{
    if (g_watches.empty())
        g_hook = SetWindowsHookExA(WH_CBT, Watch, nullptr, GetCurrentThreadId());
    g_watches.push_back(this);
}

DialogWatch::~DialogWatch()
{
    g_watches.erase(std::find(g_watches.begin(), g_watches.end(), this));
    if (g_watches.empty()) {
        UnhookWindowsHookEx(g_hook);
        g_hook = nullptr;
    }
}

// A dialog is caught when it activates: its texts are in place by then, and
// a button posted to it ends its own modal loop. Any owner counts: Wine's
// print dialog first shows its "no printer" box with an owner of its own.
// Only this process's dialogs count: a program that another test runs at
// the same time under the same wineserver can activate its own boxes.
LRESULT CALLBACK DialogWatch::Watch(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (code == HCBT_ACTIVATE && process == GetCurrentProcessId() && lstrcmpA(className, "#32770") == 0) {
        for (DialogWatch* watch : std::vector<DialogWatch*>(g_watches)) {
            if (window == watch->m_window)
                continue;
            watch->m_seen++;
            watch->m_action(window);
        }
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}

std::string WindowText(HWND window)
{
    if (window == nullptr)
        return std::string();
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
    return text;
}
