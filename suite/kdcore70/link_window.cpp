// The link window a code inserter registers with the shared code: it keeps a
// copy of its creation record and, when the program gives a forwarder, hands
// its own procedure to the program and forwards through it.
#include "window_classes.h"

#include "suite/include/kdcore70.h"

#include <atomic>
#include <cstring>

namespace {
std::atomic<WORD> g_linksMade{0};

LINKWNDPARAM* RecordOf(HWND window)
{
    return reinterpret_cast<LINKWNDPARAM*>(GetWindowLongPtrA(window, 0));
}

void KeepRecord(HWND window, LINKWNDPARAM* given)
{
    auto* record = new LINKWNDPARAM;
    std::memset(record, 0, sizeof *record);
    if (given) {
        std::memcpy(record, given, sizeof *record);
        // The link number is what the shared code leaves for the program.
        given->wLinkOut = ++g_linksMade;
    }
    SetWindowLongPtrA(window, 0, reinterpret_cast<LONG_PTR>(record));
    if (!given || !given->lplpfnSaved)
        return;
    // Without a cell for the saved procedure a forwarder would have nothing
    // to call, so the window is subclassed only when both are given.
    if (given->lpfnLinkWndProc)
        *given->lplpfnSaved = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(given->lpfnLinkWndProc)));
    else
        *given->lplpfnSaved = LinkWindowProc;
}
}

LRESULT CALLBACK LinkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCCREATE:
        KeepRecord(window, static_cast<LINKWNDPARAM*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams));
        break;
    case WM_NCDESTROY:
        delete RecordOf(window);
        SetWindowLongPtrA(window, 0, 0);
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

extern "C" BOOL WINAPI KdTestLinkRecord(HWND link, LINKWNDPARAM* record)
{
    char className[32] = "";
    if (!record || !GetClassNameA(link, className, sizeof className) || lstrcmpA(className, KD_LINKWND_CLASS) != 0)
        return FALSE;
    const LINKWNDPARAM* kept = RecordOf(link);
    if (!kept)
        return FALSE;
    *record = *kept;
    return TRUE;
}
