// RGB and HLS colours for the colour wheel: hue in degrees, lightness and
// saturation on the byte scale of red, green and blue.
#include "suite/include/kdcore70.h"

#include <algorithm>
#include <cmath>

namespace {
BYTE ToByte(double unit)
{
    return BYTE(std::lround(std::clamp(unit, 0.0, 1.0) * 255.0));
}

// One of red, green and blue from the two HLS bounds and a hue in sixths of the circle.
double Component(double low, double high, double sixths)
{
    sixths = std::fmod(sixths + 6.0, 6.0);
    if (sixths < 1.0)
        return low + (high - low) * sixths;
    if (sixths < 3.0)
        return high;
    if (sixths < 4.0)
        return low + (high - low) * (4.0 - sixths);
    return low;
}
}

extern "C" void WINAPI ClrRGBtoHLS(BYTE red, BYTE green, BYTE blue, KHLSCOLOR* hls)
{
    if (!hls)
        return;
    double r = red / 255.0, g = green / 255.0, b = blue / 255.0;
    double high = std::max({r, g, b}), low = std::min({r, g, b});
    double lightness = (high + low) / 2.0, range = high - low;
    double saturation = 0.0, hue = 0.0;
    if (range > 0.0) {
        saturation = lightness <= 0.5 ? range / (high + low) : range / (2.0 - high - low);
        if (high == r)
            hue = (g - b) / range;
        else if (high == g)
            hue = 2.0 + (b - r) / range;
        else
            hue = 4.0 + (r - g) / range;
    }
    hls->wHue = WORD(std::lround(std::fmod(hue * 60.0 + 360.0, 360.0)) % 360);
    hls->bLightness = ToByte(lightness);
    hls->bSaturation = ToByte(saturation);
}

extern "C" void WINAPI ClrHLStoRGB(const KHLSCOLOR* hls, BYTE* red, BYTE* green, BYTE* blue)
{
    if (!hls || !red || !green || !blue)
        return;
    double lightness = hls->bLightness / 255.0, saturation = hls->bSaturation / 255.0;
    double high = lightness <= 0.5 ? lightness * (1.0 + saturation) : lightness + saturation - lightness * saturation;
    double low = 2.0 * lightness - high;
    double sixths = (hls->wHue % 360) / 60.0;
    *red = ToByte(Component(low, high, sixths + 2.0));
    *green = ToByte(Component(low, high, sixths));
    *blue = ToByte(Component(low, high, sixths - 2.0));
}
