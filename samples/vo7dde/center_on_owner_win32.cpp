#include "samples/vo7dde/dialogs.h"

#include <algorithm>

POINT CenteredOrigin(const RECT& owner, SIZE window, SIZE screen)
{
    LONG x = owner.left + (owner.right - owner.left - window.cx) / 2;
    LONG y = owner.top + (owner.bottom - owner.top - window.cy) / 2;
    x = std::max(0L, std::min(x, screen.cx - window.cx));
    y = std::max(0L, std::min(y, screen.cy - window.cy));
    return {x, y};
}

void CenterOnOwner(HWND dialog, HWND owner)
{
    RECT ownerRect = {};
    RECT dialogRect = {};
    GetWindowRect(owner, &ownerRect);
    GetWindowRect(dialog, &dialogRect);
    HDC dc = GetDC(dialog);
    SIZE screen = {GetDeviceCaps(dc, HORZRES), GetDeviceCaps(dc, VERTRES)};
    ReleaseDC(dialog, dc);
    SIZE size = {dialogRect.right - dialogRect.left, dialogRect.bottom - dialogRect.top};
    POINT origin = CenteredOrigin(ownerRect, size, screen);
    SetWindowPos(dialog, nullptr, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
