#pragma once
// The dialog procedures tracewell exports (ordinals 8 and 9).
#include <windows.h>

extern "C" {
INT_PTR WINAPI SendTknDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR WINAPI ShowTknDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
}
