#include "dialog_answer.h"

namespace {
HHOOK g_hook = nullptr;
HWND g_window = nullptr;
int g_button = 0;
int g_answered = 0;

// Wine's print dialog first shows its "no printer" box with an owner of its own.
LRESULT CALLBACK Answer(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    if (code == HCBT_ACTIVATE && window != g_window && lstrcmpA(className, "#32770") == 0) {
        g_answered++;
        PostMessageA(window, WM_COMMAND, g_button, 0);
    }
    return CallNextHookEx(g_hook, code, wParam, lParam);
}
}

DialogAnswer::DialogAnswer(HWND window, int button)
{
    g_window = window;
    g_button = button;
    g_answered = 0;
    g_hook = SetWindowsHookExA(WH_CBT, Answer, nullptr, GetCurrentThreadId());
}

DialogAnswer::~DialogAnswer()
{
    UnhookWindowsHookEx(g_hook);
    g_hook = nullptr;
    g_window = nullptr;
}

int DialogAnswer::answered() const
{
    return g_answered;
}
