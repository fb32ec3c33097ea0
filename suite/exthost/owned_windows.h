#pragma once
// A frame's owned windows (the extensions' dialogs) kept above it while it is
// active, as Windows keeps them. Under Wine, with windows the X server stacks
// on its own (no window manager), the frame a click activates rises above the
// windows it owns, so that a dialog would drop behind the frame at the first
// click on it: a while after the frame becomes active, and as long as it
// stays so, an owned window found below it is lifted back above.
#include <windows.h>

// For the frame's window procedure: follows WM_ACTIVATE (which it leaves to
// the default processing) and runs on its own WM_TIMER; true when the
// message was that timer.
bool KeepOwnedWindowsAbove(HWND frame, UINT message, WPARAM wParam);
