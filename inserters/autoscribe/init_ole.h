#pragma once
// "Initialize OLE": types the declarations and initialisations of the
// automation objects objLX, objVZ and objTB.
#include <windows.h>

// Selection bits of IDD_INIT_OLE.
enum : int
{
    kInitLexaro = 1,
    kInitVizmora = 2,
    kInitTabulon = 4
};

// Button A of the command inserter.
int WINAPI OnInitOleButton(DWORD, DWORD, DWORD, DWORD, DWORD, DWORD);

INT_PTR CALLBACK InitOleDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK PlaceCaretDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// One line per selected application, filled from the template (object,
// product); FALSE as soon as one line cannot be typed.
BOOL WriteOleLines(int bits, const char* lineTemplate, int which);
