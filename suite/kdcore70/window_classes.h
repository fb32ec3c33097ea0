#pragma once
// The window classes of the shared code.  Programs create them with their own
// instance handle, so each is registered for the whole process while the
// library is loaded.
#include <windows.h>

LRESULT CALLBACK LinkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

bool RegisterSharedClasses(HINSTANCE library);
void UnregisterSharedClasses(HINSTANCE library);
