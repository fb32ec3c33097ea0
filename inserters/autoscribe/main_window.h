#pragma once
// The hidden main window, the link window's forwarder and the command
// inserter.
#include <windows.h>

extern "C" {
LRESULT CALLBACK MainWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK GenericLinkWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
}

BOOL RegisterMainClass(HINSTANCE instance);
BOOL CreateMainWindow(HINSTANCE instance);

// The Tabulon warning and the command inserter with its two buttons.
BOOL OpenCommandInserter(HWND owner);

// Brings the command inserter (found by the title) to the front; NULL when
// none is found.
HWND ActivateInserter();

INT_PTR CALLBACK TabulonWarningDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
