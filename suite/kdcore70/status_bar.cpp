// The status bar of the shared code's dialogs: it sits along the bottom of
// its parent and shows its window text.
#include "window_classes.h"

namespace {
HFONT FontOf(HWND bar)
{
    return reinterpret_cast<HFONT>(GetWindowLongPtrA(bar, 0));
}

void DockAtBottom(HWND bar)
{
    HWND parent = GetParent(bar);
    RECT client;
    if (!parent || !GetClientRect(parent, &client))
        return;
    HDC dc = GetDC(bar);
    HGDIOBJ old = SelectObject(dc, FontOf(bar) ? FontOf(bar) : GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics;
    GetTextMetricsA(dc, &metrics);
    SelectObject(dc, old);
    ReleaseDC(bar, dc);
    int height = metrics.tmHeight + 6;
    SetWindowPos(bar, nullptr, 0, client.bottom - height, client.right, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Paint(HWND bar)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(bar, &paint);
    RECT rect;
    GetClientRect(bar, &rect);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
    char text[512] = "";
    GetWindowTextA(bar, text, sizeof text);
    HGDIOBJ old = SelectObject(dc, FontOf(bar) ? FontOf(bar) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    InflateRect(&rect, -4, 0);
    DrawTextA(dc, text, -1, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, old);
    EndPaint(bar, &paint);
}
}

LRESULT CALLBACK StatusBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE:
        DockAtBottom(bar);
        return 0;
    case WM_SETFONT:
        SetWindowLongPtrA(bar, 0, static_cast<LONG_PTR>(wParam));
        DockAtBottom(bar);
        if (LOWORD(lParam))
            InvalidateRect(bar, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return GetWindowLongPtrA(bar, 0);
    case WM_SETTEXT: {
        LRESULT stored = DefWindowProcA(bar, message, wParam, lParam);
        InvalidateRect(bar, nullptr, TRUE);
        return stored;
    }
    case WM_PAINT:
        Paint(bar);
        return 0;
    }
    return DefWindowProcA(bar, message, wParam, lParam);
}
