#pragma once
// Pixel layout: forms and their controls are laid out in pixels at 96 dots
// per inch and scaled with the screen's resolution, as the dialog font is.
#include <windows.h>

namespace forms {

// Position and size in pixels at 96 dots per inch.
struct Bounds
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

const int kLayoutDpi = 96;

// The screen's dots per inch.
int ScreenDpi();

// The bounds at that resolution. Edges are scaled, not sizes, so controls
// that meet at 96 dpi still meet, and none grows into its neighbour.
RECT ScaledRect(const Bounds& bounds, int dpi);

}
