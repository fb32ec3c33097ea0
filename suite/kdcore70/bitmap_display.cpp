// The bitmap display: loads the bitmap file it is given and shows it scaled
// into its box, keeping its proportions; a file it cannot load leaves it
// empty, with the reason written in it.
#include "control_support.h"
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"

#include <algorithm>

namespace {
// Owns its one GDI bitmap handle; copying is deleted because two copies would both delete the same
// handle.
struct BitmapDisplay
{
    HBITMAP bitmap = nullptr;

    BitmapDisplay() = default;
    BitmapDisplay(const BitmapDisplay&) = delete;
    BitmapDisplay& operator=(const BitmapDisplay&) = delete;
    ~BitmapDisplay() { Drop(); }

    // Clearing the handle lets Drop run again without a second DeleteObject, as when Load drops a
    // bitmap and then fails to load the next.
    void Drop()
    {
        if (bitmap)
            DeleteObject(bitmap);
        bitmap = nullptr;
    }
};

// The old bitmap goes before the new one is tried, so a failed load leaves the control empty; a
// null or empty path clears it and returns FALSE.
BOOL Load(HWND control, BitmapDisplay& display, LPCSTR path)
{
    display.Drop();
    if (path && *path)
        display.bitmap = static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
    InvalidateRect(control, nullptr, TRUE);
    return display.bitmap != nullptr;
}

void PaintBitmap(HDC dc, const RECT& box, HBITMAP bitmap)
{
    BITMAP info;
    GetObjectA(bitmap, sizeof info, &info);
    int boxWidth = box.right - box.left, boxHeight = box.bottom - box.top;
    // Both bitmap sizes are divisors below, so zero must stop here.
    if (info.bmWidth <= 0 || info.bmHeight <= 0 || boxWidth <= 0 || boxHeight <= 0)
        return;
    // The smaller ratio fits both sides: a 200 by 100 bitmap in a 100 by 100 box gets min(0.5,
    // 1.0) = 0.5 and is drawn 100 by 50, starting 25 pixels down.
    double scale = std::min(double(boxWidth) / info.bmWidth, double(boxHeight) / info.bmHeight);
    int width = std::max(1, int(info.bmWidth * scale)), height = std::max(1, int(info.bmHeight * scale));
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, bitmap);
    SetStretchBltMode(dc, COLORONCOLOR);
    StretchBlt(dc, box.left + (boxWidth - width) / 2, box.top + (boxHeight - height) / 2, width, height, source, 0, 0,
               info.bmWidth, info.bmHeight, SRCCOPY);
    SelectObject(source, old);
    DeleteDC(source);
}

void Paint(HWND control, const BitmapDisplay& display)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT rect = FillSunkenField(control, dc, COLOR_WINDOW);
    if (display.bitmap) {
        PaintBitmap(dc, rect, display.bitmap);
    } else {
        DrawControlText(control, dc, "No bitmap", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE, COLOR_GRAYTEXT);
    }
    EndPaint(control, &paint);
}
}

LRESULT CALLBACK BitmapDisplayProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (HandleFontMessage(control, message, wParam, lParam, &result))
        return result;
    // Null once WM_NCDESTROY has deleted the state; that message matches no case below and goes
    // straight to DefWindowProcA.
    BitmapDisplay* display = ControlStateFor<BitmapDisplay>(control, message);
    switch (message) {
    case KBMP_LOADFILE:
        LogControlMessage(control, message, wParam, lParam, reinterpret_cast<LPCSTR>(lParam));
        return Load(control, *display, reinterpret_cast<LPCSTR>(lParam));
    case STM_GETIMAGE:
        // The handle is only lent: the next KBMP_LOADFILE or the end of the window deletes it.
        return reinterpret_cast<LRESULT>(display->bitmap);
    case WM_PAINT:
        Paint(control, *display);
        return 0;
    }
    return DefWindowProcA(control, message, wParam, lParam);
}
