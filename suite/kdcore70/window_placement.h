#pragma once
// Moves a window to a side of a reference rectangle, kept on the screen.
#include <windows.h>

// code bits: 1 left, 2 right, 4 top, 8 bottom; both bits of a pair centre,
// neither keeps the window where it is on that axis.
BOOL PlaceWindow(HWND window, const RECT& reference, UINT code);
// The reference window's rectangle, or the work area when there is none.
RECT ReferenceRect(HWND reference);
