#pragma once
// Which development environment autoscribe serves, and the shared code it
// binds before any window exists.
#include <windows.h>

// Detection, the choice among several targets, the shared-code folder and the
// binding; FALSE ends the program.
BOOL DetectTargetsAndBind();

// Makes the shared-code folder current for the rest of the run; a missing key
// or value leaves the current folder as it is.
void ChdirSharedCodeFolder();

INT_PTR CALLBACK PasteDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
