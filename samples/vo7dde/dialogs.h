#pragma once
// VO7DDE's dialog procedures, each centred on its owner when it opens.
#include <windows.h>

INT_PTR CALLBACK DdeAboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CustomConvDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK OptionsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ExecuteDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PokeDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK RequestDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

void CenterOnOwner(HWND dialog, HWND owner);
// The origin that centres a window of the given size on the owner's
// rectangle, moved onto the screen where it would stick out; the left and
// top edges win when the window is larger than the screen.
POINT CenteredOrigin(const RECT& owner, SIZE window, SIZE screen);
