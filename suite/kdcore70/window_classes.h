#pragma once
// The window classes of the shared code.  Programs create them with their own
// instance handle, so each is registered for the whole process while the
// library is loaded.
#include <windows.h>

LRESULT CALLBACK LinkWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK StatusBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// The custom controls.
LRESULT CALLBACK RecessedBoxProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ShadowBoxProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK SquashFileProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK FileEntryProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK DateProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PopdownButtonProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PopupButtonBesideProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK CounterProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ProgressProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ColourWheelProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK PopdownComboProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ComboProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK NameSearchProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK LxEditProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK BitmapDisplayProc(HWND control, UINT message, WPARAM wParam, LPARAM lParam);

// The system's procedures of the classes some controls are built on, taken
// at registration.
extern WNDPROC g_editBase;
extern WNDPROC g_comboBase;
extern WNDPROC g_listBase;

bool RegisterSharedClasses(HINSTANCE library);
void UnregisterSharedClasses(HINSTANCE library);
