// The dialog manager: modal and modeless dialogs, with the modeless ones kept
// in a list so that one call in a message loop serves all of them.
#include "suite/include/kdcore70.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {
std::mutex g_lock;
std::vector<HWND> g_modeless;

// Called with the lock held: dialogs destroyed without DBMEndDialog leave.
void ForgetDestroyedDialogs()
{
    g_modeless.erase(std::remove_if(g_modeless.begin(), g_modeless.end(), [](HWND dialog) { return !IsWindow(dialog); }),
                     g_modeless.end());
}

bool TakeModeless(HWND dialog)
{
    std::lock_guard<std::mutex> hold(g_lock);
    auto found = std::find(g_modeless.begin(), g_modeless.end(), dialog);
    if (found == g_modeless.end())
        return false;
    g_modeless.erase(found);
    return true;
}

std::vector<HWND> ModelessOfThisThread()
{
    std::lock_guard<std::mutex> hold(g_lock);
    ForgetDestroyedDialogs();
    std::vector<HWND> mine;
    DWORD thread = GetCurrentThreadId();
    for (HWND dialog : g_modeless)
        if (GetWindowThreadProcessId(dialog, nullptr) == thread)
            mine.push_back(dialog);
    return mine;
}
}

extern "C" INT_PTR WINAPI DBMDialogBoxParam(HINSTANCE instance, UINT idTemplate, HWND owner, DLGPROC procedure,
                                            LPARAM param)
{
    return DialogBoxParamA(instance, MAKEINTRESOURCEA(idTemplate), owner, procedure, param);
}

extern "C" HWND WINAPI DBMCreateDialogParam(HINSTANCE instance, UINT idTemplate, HWND owner, DLGPROC procedure,
                                            LPARAM param)
{
    HWND dialog = CreateDialogParamA(instance, MAKEINTRESOURCEA(idTemplate), owner, procedure, param);
    if (dialog) {
        std::lock_guard<std::mutex> hold(g_lock);
        ForgetDestroyedDialogs();
        g_modeless.push_back(dialog);
    }
    return dialog;
}

// Returning 0 hands the message to the system's own dialog processing.
extern "C" LRESULT WINAPI DBMDefDlgProc(HWND, WORD, WPARAM, LPARAM)
{
    return 0;
}

extern "C" BOOL WINAPI DBMEndDialog(HWND dialog, int result)
{
    if (TakeModeless(dialog))
        return DestroyWindow(dialog);
    return EndDialog(dialog, result);
}

extern "C" BOOL WINAPI DBMIsDialogMessage(MSG* message)
{
    if (!message || !message->hwnd)
        return FALSE;
    for (HWND dialog : ModelessOfThisThread())
        if (message->hwnd == dialog || IsChild(dialog, message->hwnd))
            return IsDialogMessageA(dialog, message);
    return FALSE;
}

extern "C" int WINAPI KdTestManagedDialogCount(void)
{
    std::lock_guard<std::mutex> hold(g_lock);
    ForgetDestroyedDialogs();
    return int(g_modeless.size());
}
