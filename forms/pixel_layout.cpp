#include "forms/pixel_layout.h"

namespace forms {

int ScreenDpi()
{
    HDC screen = ::GetDC(nullptr);
    int dpi = screen != nullptr ? ::GetDeviceCaps(screen, LOGPIXELSY) : kLayoutDpi;
    if (screen != nullptr)
        ::ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : kLayoutDpi;
}

RECT ScaledRect(const Bounds& bounds, int dpi)
{
    auto scale = [dpi](int pixels) { return ::MulDiv(pixels, dpi, kLayoutDpi); };
    return RECT{scale(bounds.left), scale(bounds.top), scale(bounds.left + bounds.width),
                scale(bounds.top + bounds.height)};
}

}
