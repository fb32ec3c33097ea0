#pragma once
// The popup menu of a popup button control, kept as a property of the
// control's window so that the control classes can show it.
#include <windows.h>

HMENU ControlPopupMenu(HWND control);
// A control calls this as it is destroyed: a menu the dialog manager made
// for it goes with it; one the program gave stays the program's.
void ReleaseControlPopupMenu(HWND control);
