#pragma once
// knobshow's start, its main window and its eight dialogs. The window and
// dialog procedures are exported by name (knobshow.def).
#include <windows.h>

#define KNOBSHOW_CLASS "CustCtrl"

extern HINSTANCE g_instance;
extern HWND g_mainWindow;
extern LPSTR g_commandLine;

// The whole program: WinMain's body.
int RunKnobshow(HINSTANCE instance, LPSTR commandLine, int show);

// The link window with the atom "VIEWER", a task parameter and no forwarder.
BOOL CreateLinkWindow(HINSTANCE instance);
HWND ViewerLinkWindow();
// Destroys the link window, if it still exists, and deletes its atom.
void DestroyViewerLink();
// The cell in which the shared code leaves the link window's procedure.
extern WNDPROC g_savedLinkProc;

extern "C" {
LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ColorDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ComboDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CounterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK GroupBoxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK MiscDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ModelessDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK StaticDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
}

// What every dialog procedure does with a message it does not handle itself:
// OK and Cancel end the dialog, the rest goes to the dialog manager.
INT_PTR DefaultDialogMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
