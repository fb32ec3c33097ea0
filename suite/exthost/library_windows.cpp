#include "suite/exthost/library_windows.h"

#include <vector>

namespace {
INT_PTR CALLBACK InertDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

struct WindowSearch
{
    HINSTANCE module;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectWindowOfModule(HWND window, LPARAM lParam)
{
    WindowSearch* search = reinterpret_cast<WindowSearch*>(lParam);
    if (reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(window, GWLP_HINSTANCE)) == search->module)
        search->found.push_back(window);
    return TRUE;
}

bool IsDialog(HWND window)
{
    char className[16] = "";
    GetClassNameA(window, className, sizeof className);
    return lstrcmpA(className, "#32770") == 0;
}
}

int CloseWindowsOfModule(HINSTANCE module)
{
    WindowSearch search = {module, {}};
    EnumThreadWindows(GetCurrentThreadId(), CollectWindowOfModule, reinterpret_cast<LPARAM>(&search));
    // Every window is made inert before the first goes: destroying one
    // activates another.
    for (HWND window : search.found) {
        if (IsDialog(window))
            SetWindowLongPtrA(window, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(InertDialogProc));
        else
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
    }
    for (HWND window : search.found)
        DestroyWindow(window);
    return static_cast<int>(search.found.size());
}
