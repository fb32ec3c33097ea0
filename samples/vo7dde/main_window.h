#pragma once
// VO7DDE's main window: the conversation list and the menu commands.
#include <windows.h>

// Registers the class unless a previous instance did, and creates the window; NULL on failure.
HWND CreateMainWindow(HINSTANCE instance, HINSTANCE previous);
// The client-only DDEML instance with DdeSampleCallback, and an empty
// conversation table; FALSE when DDEML cannot be initialised.
BOOL StartDde();

LRESULT CALLBACK DdeSampleWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT OnDdeMenuCommand(HWND window, WPARAM wParam, LPARAM lParam);
