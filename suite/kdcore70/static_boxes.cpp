// The static controls that paint their own frame: a recessed box, a shadowed
// box, and the squashed path that shortens its text in the middle to fit.
#include "control_support.h"
#include "window_classes.h"

namespace {
enum class StaticLook { Recessed, Shadowed, SquashedPath };

void PaintStatic(HWND control, StaticLook look)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT rect;
    GetClientRect(control, &rect);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    if (look == StaticLook::Shadowed) {
        RECT shadow = {rect.left + 3, rect.top + 3, rect.right, rect.bottom};
        FillRect(dc, &shadow, GetSysColorBrush(COLOR_BTNSHADOW));
        rect.right -= 3;
        rect.bottom -= 3;
        FillRect(dc, &rect, GetSysColorBrush(COLOR_WINDOW));
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
    } else if (look == StaticLook::Recessed) {
        DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
    }
    char text[512] = "";
    GetWindowTextA(control, text, sizeof text);
    InflateRect(&rect, -4, -2);
    UINT format = look == StaticLook::SquashedPath ? DT_SINGLELINE | DT_VCENTER | DT_PATH_ELLIPSIS
                                                   : DT_WORDBREAK;
    DrawControlText(control, dc, text, rect, format | DT_LEFT, COLOR_BTNTEXT);
    EndPaint(control, &paint);
}

LRESULT StaticProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, StaticLook look)
{
    LRESULT result = 0;
    if (HandleFontMessage(control, message, wParam, lParam, &result))
        return result;
    switch (message) {
    case WM_SETTEXT:
        return StoreTextAndRepaint(control, wParam, lParam);
    case WM_PAINT:
        PaintStatic(control, look);
        return 0;
    case WM_NCHITTEST:
        return HTTRANSPARENT;
    }
    return DefWindowProcA(control, message, wParam, lParam);
}
}

LRESULT CALLBACK RecessedBoxProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StaticProc(control, message, wParam, lParam, StaticLook::Recessed);
}

LRESULT CALLBACK ShadowBoxProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StaticProc(control, message, wParam, lParam, StaticLook::Shadowed);
}

LRESULT CALLBACK SquashFileProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    return StaticProc(control, message, wParam, lParam, StaticLook::SquashedPath);
}
