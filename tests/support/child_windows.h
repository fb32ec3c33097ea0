#pragma once
// A started program's windows read and answered from this process: texts
// through the wide-character messages (which carry text between processes
// under Wine), clicks posted as a mouse click arrives.
#include "child_process.h"

#include <windows.h>

#include <string>

// The text of a window of any process.
std::string ForeignWindowText(HWND window);
// A message box of the program once its text shows (in the static control
// 0xFFFF), waited for up to ten seconds; NULL when none came.
HWND WaitForMessageBox(const ChildProcess& program, std::string* caption, std::string* text);
// Whether `window` lies above `other` among the top-level windows.
bool IsAbove(HWND window, HWND other);
// Clicks a control of another process through its queue (a click sent from
// here would run inside this process's send, and its handler may run a
// modal dialog).
void Click(HWND dialog, int controlId);
