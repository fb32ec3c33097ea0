// The popdown and popup buttons: push buttons that open the popup menu the
// dialog manager keeps for them (DBMSetPopupMenu, DBMInsertPopupMenuItem),
// below them or beside them. The chosen item reaches the parent as a menu
// command (WM_COMMAND with the item's id and no window).
#include "control_support.h"
#include "popup_menu.h"
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"

namespace {
enum class Opens { Below, Beside };

void PaintArrow(HDC dc, const RECT& rect, Opens opens)
{
    int x = rect.right - 10, y = (rect.top + rect.bottom) / 2;
    POINT down[] = {{x - 4, y - 2}, {x + 4, y - 2}, {x, y + 2}};
    POINT right[] = {{x - 2, y - 4}, {x - 2, y + 4}, {x + 2, y}};
    HGDIOBJ oldBrush = SelectObject(dc, GetSysColorBrush(COLOR_BTNTEXT));
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    Polygon(dc, opens == Opens::Below ? down : right, 3);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
}

void Paint(HWND control, Opens opens)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT rect;
    GetClientRect(control, &rect);
    DrawFrameControl(dc, &rect, DFC_BUTTON, DFCS_BUTTONPUSH | (IsWindowEnabled(control) ? 0 : DFCS_INACTIVE));
    char text[256] = "";
    GetWindowTextA(control, text, sizeof text);
    RECT label = rect;
    label.left += 4;
    label.right -= 18;
    DrawControlText(control, dc, text, label, DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                    IsWindowEnabled(control) ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
    PaintArrow(dc, rect, opens);
    if (GetFocus() == control) {
        InflateRect(&rect, -3, -3);
        DrawFocusRect(dc, &rect);
    }
    EndPaint(control, &paint);
}

void OpenMenu(HWND control, Opens opens)
{
    HMENU menu = ControlPopupMenu(control);
    if (!menu || !IsWindowEnabled(control))
        return;
    RECT rect;
    GetWindowRect(control, &rect);
    int x = opens == Opens::Below ? rect.left : rect.right;
    int y = opens == Opens::Below ? rect.bottom : rect.top;
    UINT command = UINT(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, x, y, 0,
                                       control, nullptr));
    if (command)
        SendMessageA(GetParent(control), WM_COMMAND, MAKEWPARAM(command, 0), 0);
}

LRESULT PopupButtonProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam, Opens opens)
{
    LRESULT result = 0;
    if (HandleFontMessage(control, message, wParam, lParam, &result))
        return result;
    if (RepaintOnFocusOrEnable(control, message))
        return 0;
    switch (message) {
    case WM_NCDESTROY:
        ReleaseControlPopupMenu(control);
        break;
    case WM_SETTEXT:
        return StoreTextAndRepaint(control, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_BUTTON | DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        SetFocus(control);
        OpenMenu(control, opens);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_SPACE || wParam == VK_F4 || wParam == VK_DOWN)
            OpenMenu(control, opens);
        return 0;
    case WM_PAINT:
        Paint(control, opens);
        return 0;
    }
    return DefWindowProcA(control, message, wParam, lParam);
}
}

LRESULT CALLBACK PopdownButtonProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PopupButtonProc(control, message, wParam, lParam, Opens::Below);
}

LRESULT CALLBACK PopupButtonBesideProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PopupButtonProc(control, message, wParam, lParam, Opens::Beside);
}

extern "C" HMENU WINAPI KdTestPopupMenu(HWND control)
{
    return ControlPopupMenu(control);
}
