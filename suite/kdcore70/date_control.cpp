// The date entry: keeps the date it is given and shows it month/day/year.
#include "control_support.h"
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"

#include <cstdio>

namespace {
struct DateEntry
{
    KDATE date = {0, 0, 0};
    bool set = false;
};

void Format(const DateEntry& entry, char* text, size_t size)
{
    if (entry.set)
        std::snprintf(text, size, "%02u/%02u/%04u", entry.date.bMonth, entry.date.bDay, entry.date.wYear);
    else
        lstrcpynA(text, "  /  /    ", int(size));
}

void Paint(HWND control, const DateEntry& entry)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT rect = FillSunkenField(control, dc, COLOR_WINDOW);
    char text[32];
    Format(entry, text, sizeof text);
    InflateRect(&rect, -3, 0);
    DrawControlText(control, dc, text, rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE, COLOR_WINDOWTEXT);
    EndPaint(control, &paint);
}

// A month of 1 to 12 and a day of 1 to 31; anything else is refused.
bool Plausible(const KDATE& date)
{
    return date.bMonth >= 1 && date.bMonth <= 12 && date.bDay >= 1 && date.bDay <= 31;
}
}

LRESULT CALLBACK DateProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleFontMessage(control, message, wParam, lParam, &result))
        return result;
    DateEntry* entry = ControlStateFor<DateEntry>(control, message);
    switch (message) {
    case KDATE_SET: {
        const auto* date = reinterpret_cast<const KDATE*>(lParam);
        if (!date || !Plausible(*date)) {
            LogControlMessage(control, message, wParam, lParam);
            return FALSE;
        }
        entry->date = *date;
        entry->set = true;
        char text[32];
        Format(*entry, text, sizeof text);
        LogControlMessage(control, message, wParam, lParam, text);
        InvalidateRect(control, nullptr, TRUE);
        return TRUE;
    }
    case WM_PAINT:
        Paint(control, *entry);
        return 0;
    }
    return DefWindowProcA(control, message, wParam, lParam);
}
