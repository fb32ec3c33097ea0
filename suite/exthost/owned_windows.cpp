#include "suite/exthost/owned_windows.h"

#include <vector>

namespace {
const UINT_PTR kWatchTimer = 0x4F57;
const UINT kWatchInterval = 50;

void LiftOwnedWindowsBelow(HWND frame)
{
    std::vector<HWND> below;
    for (HWND window = GetWindow(frame, GW_HWNDNEXT); window; window = GetWindow(window, GW_HWNDNEXT))
        if (GetWindow(window, GW_OWNER) == frame && IsWindowVisible(window))
            below.push_back(window);
    // The lowest first, each to the top: they keep their order.
    for (auto window = below.rbegin(); window != below.rend(); ++window)
        SetWindowPos(*window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}
}

bool KeepOwnedWindowsAbove(HWND frame, UINT message, WPARAM wParam)
{
    if (message == WM_ACTIVATE) {
        if (LOWORD(wParam) == WA_INACTIVE)
            KillTimer(frame, kWatchTimer);
        else
            SetTimer(frame, kWatchTimer, kWatchInterval, nullptr);
        return false;
    }
    if (message != WM_TIMER || wParam != kWatchTimer)
        return false;
    LiftOwnedWindowsBelow(frame);
    return true;
}
