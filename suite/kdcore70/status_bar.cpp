// The status bar of the shared code's dialogs: it sits along the bottom of
// its parent and shows its window text.
#include "control_support.h"
#include "window_classes.h"

namespace {
void DockAtBottom(HWND bar)
{
    HWND parent = GetParent(bar);
    RECT client;
    if (!parent || !GetClientRect(parent, &client))
        return;
    HDC dc = GetDC(bar);
    HGDIOBJ old = SelectObject(dc, ControlFont(bar));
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
    InflateRect(&rect, -4, 0);
    DrawControlText(bar, dc, text, rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS, COLOR_BTNTEXT);
    EndPaint(bar, &paint);
}
}

LRESULT CALLBACK StatusBarProc(HWND bar, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleFontMessage(bar, message, wParam, lParam, &result)) {
        // Its height follows its font.
        if (message == WM_SETFONT)
            DockAtBottom(bar);
        return result;
    }
    switch (message) {
    case WM_CREATE:
        DockAtBottom(bar);
        return 0;
    case WM_SETTEXT:
        return StoreTextAndRepaint(bar, wParam, lParam);
    case WM_PAINT:
        Paint(bar);
        return 0;
    }
    return DefWindowProcA(bar, message, wParam, lParam);
}
