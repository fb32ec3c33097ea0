// The colour wheel: a ring of hues around a swatch of its colour, kept in HLS
// form. A click on the ring picks the hue (by the angle) and the saturation
// (by the distance from the middle); the arrow keys turn the hue.
#include "control_support.h"
#include "window_classes.h"

#include "suite/include/kdcontrols70.h"
#include "suite/include/kdcore70.h"

#include <algorithm>
#include <cmath>

namespace {
// The hue stays below 360, since a click, an arrow key and KCLR_SETHLS each take it modulo 360.
// The starting colour is a mid grey: with saturation 0 the hue has no effect.
struct ColourWheel
{
    KHLSCOLOR colour = {0, 128, 0};
};

constexpr int kSegments = 24;
constexpr double kPi = 3.14159265358979323846;

COLORREF ToColorRef(const KHLSCOLOR& hls)
{
    BYTE red = 0, green = 0, blue = 0;
    ClrHLStoRGB(&hls, &red, &green, &blue);
    return RGB(red, green, blue);
}

// Paint and OnClick both measure the wheel here, so a click is tested against the ring as drawn.
// The radius is at least 1 because OnClick divides by half of it.
void WheelGeometry(HWND control, POINT* centre, int* radius)
{
    RECT rect;
    GetClientRect(control, &rect);
    centre->x = rect.right / 2;
    centre->y = rect.bottom / 2;
    *radius = std::max(1, int(std::min(rect.right, rect.bottom) / 2 - 2));
}

// Zero degrees points right and angles grow anticlockwise; the sine is subtracted because y grows
// downwards. With centre (50, 50) and radius 40, 90 degrees gives (50, 10).
POINT OnCircle(POINT centre, int radius, double degrees)
{
    double angle = degrees * kPi / 180.0;
    return {LONG(centre.x + radius * std::cos(angle)), LONG(centre.y - radius * std::sin(angle))};
}

void Paint(HWND control, const ColourWheel& wheel)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(control, &paint);
    RECT rect;
    GetClientRect(control, &rect);
    FillRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
    POINT centre;
    int radius;
    WheelGeometry(control, &centre, &radius);
    HGDIOBJ oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
    for (int segment = 0; segment < kSegments; ++segment) {
        double from = 360.0 * segment / kSegments, to = 360.0 * (segment + 1) / kSegments;
        // A segment takes the hue of its middle at full saturation: segment 0 spans 0 to 15
        // degrees, and its middle, 7.5, is cut to 7.
        KHLSCOLOR hue = {WORD(from + 180.0 / kSegments), 128, 255};
        HBRUSH brush = CreateSolidBrush(ToColorRef(hue));
        HGDIOBJ oldBrush = SelectObject(dc, brush);
        POINT start = OnCircle(centre, radius, from), end = OnCircle(centre, radius, to);
        // Pie runs anticlockwise from the first point to the second, so swapping them would fill
        // the rest of the circle instead of the segment.
        Pie(dc, centre.x - radius, centre.y - radius, centre.x + radius + 1, centre.y + radius + 1, start.x, start.y,
            end.x, end.y);
        SelectObject(dc, oldBrush);
        DeleteObject(brush);
    }
    SelectObject(dc, oldPen);
    // Drawn after the segments, the swatch covers their inner half and so turns the disc into a
    // ring.
    int inner = radius / 2;
    HBRUSH swatch = CreateSolidBrush(ToColorRef(wheel.colour));
    HGDIOBJ oldBrush = SelectObject(dc, swatch);
    Ellipse(dc, centre.x - inner, centre.y - inner, centre.x + inner, centre.y + inner);
    SelectObject(dc, oldBrush);
    DeleteObject(swatch);
    EndPaint(control, &paint);
}

// Only user input comes through here; KCLR_SETHLS changes the colour without a notification.
void ChangeByUser(HWND control, ColourWheel& wheel, const KHLSCOLOR& colour)
{
    wheel.colour = colour;
    InvalidateRect(control, nullptr, TRUE);
    NotifyParent(control, KCLRN_CHANGED);
}

void OnClick(HWND control, ColourWheel& wheel, LPARAM lParam)
{
    SetFocus(control);
    POINT centre;
    int radius;
    WheelGeometry(control, &centre, &radius);
    double dx = short(LOWORD(lParam)) - centre.x, dy = centre.y - short(HIWORD(lParam));
    double distance = std::hypot(dx, dy);
    // Clicks on the swatch or outside the circle only take the focus. The test also holds the
    // saturation fraction below between 0 and 1.
    if (distance < radius / 2.0 || distance > radius)
        return;
    KHLSCOLOR colour = wheel.colour;
    double degrees = std::atan2(dy, dx) * 180.0 / kPi;
    // atan2 gives -180 to 180 degrees; adding 360 first keeps the remainder from going negative,
    // so straight down, -90, becomes 270.
    colour.wHue = WORD(std::lround(degrees + 360.0) % 360);
    // Saturation runs from 0 at the ring's inner edge to 255 at its outer edge: with radius 40, a
    // click 30 pixels out gives 255 * 10 / 20 = 127.5, rounded to 128.
    colour.bSaturation = BYTE(std::lround(255.0 * (distance - radius / 2.0) / (radius / 2.0)));
    ChangeByUser(control, wheel, colour);
}

void OnKey(HWND control, ColourWheel& wheel, WPARAM key)
{
    KHLSCOLOR colour = wheel.colour;
    // Adding 345 steps back by 15 without passing below zero: a hue of 5 becomes 350.
    if (key == VK_LEFT)
        colour.wHue = WORD((colour.wHue + 345) % 360);
    else if (key == VK_RIGHT)
        colour.wHue = WORD((colour.wHue + 15) % 360);
    else
        return;
    ChangeByUser(control, wheel, colour);
}
}

LRESULT CALLBACK ColourWheelProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    ColourWheel* wheel = ControlStateFor<ColourWheel>(control, message);
    switch (message) {
    case KCLR_GETHLS:
        LogControlMessage(control, message, wParam, lParam);
        if (!lParam)
            return FALSE;
        *reinterpret_cast<KHLSCOLOR*>(lParam) = wheel->colour;
        return TRUE;
    case KCLR_SETHLS:
        LogControlMessage(control, message, wParam, lParam);
        if (!lParam)
            return FALSE;
        wheel->colour = *reinterpret_cast<const KHLSCOLOR*>(lParam);
        wheel->colour.wHue %= 360;
        InvalidateRect(control, nullptr, TRUE);
        return TRUE;
    // Without this a dialog would use the arrow keys to move the focus, and OnKey would not see
    // them.
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_LBUTTONDOWN:
        OnClick(control, *wheel, lParam);
        return 0;
    case WM_KEYDOWN:
        OnKey(control, *wheel, wParam);
        return 0;
    case WM_PAINT:
        Paint(control, *wheel);
        return 0;
    }
    return DefWindowProcA(control, message, wParam, lParam);
}
