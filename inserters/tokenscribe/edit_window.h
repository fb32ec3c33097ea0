#pragma once
// The chosen development environment's frame and edit windows, found by
// window class and kept between lines and commands.
#include <windows.h>

extern HWND g_frame;
extern HWND g_edit;

// The edit window of the compiler's environment. When the kept frame and
// edit window both still exist they are taken as they are; otherwise the
// search runs again, and a step that finds nothing gives the kept edit window
// if it still exists, or NULL.
HWND FindEditWindow(int compiler);

// Forgets the kept windows (a new compiler was chosen).
void ForgetEditWindows();

// "Either the compiler you chose is not running or ..." (no owner).
void ShowCompilerNotRunning();
