// Window placement for the dialog manager, in screen coordinates: for
// top-level windows such as dialogs.
#include "window_placement.h"

#include "suite/include/kdcore70.h"

#include <algorithm>
#include <mutex>

namespace {
std::mutex g_lock;
KPOSITIONCALL g_lastPosition;
bool g_positioned = false;

int Place(int from, int size, LONG low, LONG high, UINT sideBits, UINT lowBit, UINT highBit)
{
    if (sideBits == (lowBit | highBit))
        return low + (high - low - size) / 2;
    if (sideBits == lowBit)
        return low;
    if (sideBits == highBit)
        return high - size;
    return from;
}

RECT WorkArea()
{
    RECT area = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}
}

RECT ReferenceRect(HWND reference)
{
    RECT rect;
    if (reference && IsWindow(reference) && GetWindowRect(reference, &rect))
        return rect;
    return WorkArea();
}

BOOL PlaceWindow(HWND window, const RECT& reference, UINT code)
{
    RECT rect;
    if (!window || !GetWindowRect(window, &rect))
        return FALSE;
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    int x = Place(rect.left, width, reference.left, reference.right, code & 3, 1, 2);
    int y = Place(rect.top, height, reference.top, reference.bottom, code & 12, 4, 8);
    RECT area = WorkArea();
    x = std::max<int>(area.left, std::min<int>(x, area.right - width));
    y = std::max<int>(area.top, std::min<int>(y, area.bottom - height));
    return SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

extern "C" BOOL WINAPI DBMPositionWindow(HWND window, HWND reference, UINT code, int reserved)
{
    {
        std::lock_guard<std::mutex> hold(g_lock);
        g_lastPosition = {window, reference, code, reserved};
        g_positioned = true;
    }
    return PlaceWindow(window, ReferenceRect(reference), code);
}

extern "C" BOOL WINAPI DBMCenterWindow(HWND window, BOOL onScreen)
{
    // GetParent gives a dialog's owner.
    HWND over = onScreen || !window ? nullptr : GetParent(window);
    return PlaceWindow(window, ReferenceRect(over), 15);
}

extern "C" BOOL WINAPI KdTestLastPosition(KPOSITIONCALL* call)
{
    std::lock_guard<std::mutex> hold(g_lock);
    if (!call || !g_positioned)
        return FALSE;
    *call = g_lastPosition;
    return TRUE;
}
