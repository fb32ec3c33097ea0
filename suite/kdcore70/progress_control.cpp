// The static progress indicator: a bar filled to its value, 0 to 100.
#include "control_support.h"
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"

#include <algorithm>
#include <cstdio>

namespace {
struct Progress
{
    int value = 0;
};

void Paint(HWND control, const Progress& progress)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT rect = FillSunkenField(control, dc, COLOR_WINDOW);
    RECT filled = rect;
    filled.right = rect.left + (rect.right - rect.left) * progress.value / 100;
    FillRect(dc, &filled, GetSysColorBrush(COLOR_HIGHLIGHT));
    char text[8];
    std::snprintf(text, sizeof text, "%d%%", progress.value);
    DrawControlText(control, dc, text, rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, COLOR_WINDOWTEXT);
    EndPaint(control, &paint);
}
}

LRESULT CALLBACK ProgressProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleFontMessage(control, message, wParam, lParam, &result))
        return result;
    Progress* progress = ControlStateFor<Progress>(control, message);
    switch (message) {
    case KPRO_SETVALUE:
        LogControlMessage(control, message, wParam, lParam);
        progress->value = int(std::min<WPARAM>(wParam, 100));
        InvalidateRect(control, nullptr, TRUE);
        return TRUE;
    case WM_PAINT:
        Paint(control, *progress);
        return 0;
    }
    return DefWindowProcA(control, message, wParam, lParam);
}
