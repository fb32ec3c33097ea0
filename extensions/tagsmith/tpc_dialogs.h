#pragma once
// The Create and Find dialogs (102 and 103), opened modeless on every Create
// Code or Find Code command with the host window as their parameter. Each
// dialog keeps its own host (and the Find dialog its own search state), so
// several may be open at once.
#include <windows.h>

extern "C" {
INT_PTR WINAPI CreateTPC_DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR WINAPI FindTPC_DlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
}
