// The counter: a whole number from 0 to its limit with a pair of arrows,
// shown in its units. The user steps it with the arrows (mouse or keys) or
// types digits; each change is told to the parent, how first.
#include "control_support.h"
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"

#include <algorithm>
#include <cstdio>

namespace {
// value stays between 0 and limit: ChangeByUser, KCNT_SETVALUE and KCNT_SETLIMIT each hold it
// there. units only selects the suffix shown; changing it does not convert the value.
struct Counter
{
    int value = 0;
    int limit = 100;
    WPARAM units = KCNT_UNIT_INTEGER;
};

// A unit without a case, such as KCNT_UNIT_INTEGER, shows the bare number.
const char* UnitSuffix(WPARAM units)
{
    switch (units) {
    case KCNT_UNIT_LXU: return " lxu";
    case KCNT_UNIT_POINTS: return " pt";
    case KCNT_UNIT_CENTIMETERS: return " cm";
    case KCNT_UNIT_INCHES: return "\"";
    case KCNT_UNIT_PERCENT: return "%";
    case KCNT_UNIT_INCHES_I: return " i";
    case KCNT_UNIT_FIXED: return " fx";
    case KCNT_UNIT_MILLIMETERS: return " mm";
    }
    return "";
}

// Shared by Paint and OnClick, so the arrows respond exactly where they are drawn.
int ArrowWidth()
{
    return GetSystemMetrics(SM_CXVSCROLL);
}

void Paint(HWND control, const Counter& counter)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT rect;
    GetClientRect(control, &rect);
    RECT field = rect;
    field.right -= ArrowWidth();
    FillRect(dc, &field, GetSysColorBrush(IsWindowEnabled(control) ? COLOR_WINDOW : COLOR_BTNFACE));
    DrawEdge(dc, &field, EDGE_SUNKEN, BF_RECT);
    int middle = (rect.top + rect.bottom) / 2;
    RECT up = {field.right, rect.top, rect.right, middle};
    RECT down = {field.right, middle, rect.right, rect.bottom};
    DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP);
    DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN);
    char text[64];
    std::snprintf(text, sizeof text, "%d%s", counter.value, UnitSuffix(counter.units));
    // The edge was drawn without BF_ADJUST, so field still includes it; the inset keeps the text
    // clear of the border.
    InflateRect(&field, -4, 0);
    DrawControlText(control, dc, text, field, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, COLOR_WINDOWTEXT);
    EndPaint(control, &paint);
}

// A change the user made: shown, then told to the parent.
void ChangeByUser(HWND control, Counter& counter, int value, WORD how)
{
    value = std::clamp(value, 0, counter.limit);
    // A step past either end stops here: at a limit of 100, one up asks for 101, is clamped to 100
    // and equals the old value, so nothing is repainted or sent.
    if (value == counter.value)
        return;
    // Stored before the notifications, because the parent may send KCNT_GETVALUE while it handles
    // them.
    counter.value = value;
    InvalidateRect(control, nullptr, TRUE);
    NotifyParent(control, how);
    NotifyParent(control, KCNTN_CHANGED);
}

void OnClick(HWND control, Counter& counter, LPARAM lParam)
{
    SetFocus(control);
    RECT rect;
    GetClientRect(control, &rect);
    // A click in the number field only takes the focus; to the right of it, the upper half steps
    // up and the lower half down.
    if (short(LOWORD(lParam)) < rect.right - ArrowWidth())
        return;
    if (short(HIWORD(lParam)) < (rect.top + rect.bottom) / 2)
        ChangeByUser(control, counter, counter.value + 1, KCNTN_STEPPEDUP);
    else
        ChangeByUser(control, counter, counter.value - 1, KCNTN_STEPPEDDOWN);
}

// A digit is appended on the right and the result held to the limit: 4 then '2' gives 42, while 12
// then '5' gives 125, cut to 100 when that is the limit. Backspace drops the last digit, so 42
// becomes 4 and then 0.
void OnCharacter(HWND control, Counter& counter, WPARAM character)
{
    if (character >= '0' && character <= '9')
        ChangeByUser(control, counter, std::min(counter.value * 10 + int(character - '0'), counter.limit),
                     KCNTN_TYPED);
    else if (character == VK_BACK)
        ChangeByUser(control, counter, counter.value / 10, KCNTN_TYPED);
}
}

LRESULT CALLBACK CounterProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleFontMessage(control, message, wParam, lParam, &result))
        return result;
    // Paint greys the field of a disabled counter, so WM_ENABLE must repaint it. No state is
    // needed for this, so it can come before the lookup.
    if (RepaintOnFocusOrEnable(control, message))
        return 0;
    Counter* counter = ControlStateFor<Counter>(control, message);
    switch (message) {
    case KCNT_GETVALUE:
        LogControlMessage(control, message, wParam, lParam);
        return counter->value;
    case KCNT_SETLIMIT:
        LogControlMessage(control, message, wParam, lParam);
        // A negative limit counts as 0. Lowering the limit pulls the value down with it, without
        // telling the parent.
        counter->limit = std::max<int>(0, int(lParam));
        counter->value = std::min(counter->value, counter->limit);
        InvalidateRect(control, nullptr, TRUE);
        return TRUE;
    case KCNT_SETVALUE:
        LogControlMessage(control, message, wParam, lParam);
        // Clamped like user input but set without a notification, so a parent that answers
        // KCNTN_CHANGED with KCNT_SETVALUE does not start a loop.
        counter->value = std::clamp(int(lParam), 0, counter->limit);
        InvalidateRect(control, nullptr, TRUE);
        return TRUE;
    case KCNT_SETUNITS:
        LogControlMessage(control, message, wParam, lParam);
        counter->units = wParam;
        InvalidateRect(control, nullptr, TRUE);
        return TRUE;
    case WM_GETDLGCODE:
        // Asks the dialog to pass on both kinds of key: arrows, handled at WM_KEYDOWN, and digits
        // and backspace, handled at WM_CHAR.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_LBUTTONDOWN:
        OnClick(control, *counter, lParam);
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_UP)
            ChangeByUser(control, *counter, counter->value + 1, KCNTN_STEPPEDUP);
        else if (wParam == VK_DOWN)
            ChangeByUser(control, *counter, counter->value - 1, KCNTN_STEPPEDDOWN);
        return 0;
    case WM_CHAR:
        OnCharacter(control, *counter, wParam);
        return 0;
    case WM_PAINT:
        Paint(control, *counter);
        return 0;
    }
    return DefWindowProcA(control, message, wParam, lParam);
}
