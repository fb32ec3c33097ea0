#pragma once
// tokenscribe's start, its hidden window and its dialogs. The program lives
// as long as the command inserter it opens at start.
#include <windows.h>

#define TOKENSCRIBE_CLASS "TknCodeInserter"
#define TOKENSCRIBE_TITLE "Insert Tokens"
#define INSERTER_CAPTION "Insert Token Information"

extern HINSTANCE g_instance;
extern LPSTR g_commandLine;
extern HWND g_inserterWindow;  // the command inserter, owner of the dialogs
extern UINT g_sharedMessage;

// The whole program: WinMain's body.
int RunTokenscribe(HINSTANCE instance, LPSTR commandLine, int show);

LRESULT CALLBACK WndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK CompilerDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The command inserter's "C&ompilers" button.
int WINAPI CompilersButton(DWORD inserter, DWORD owner);

// The link window with the atom "TPCODEGEN" and a task parameter; the
// "Shared Code could not be initialized!" box is the caller's.
BOOL CreateInserterLink(HINSTANCE instance);
HWND InserterLinkWindow();
// Destroys the link window, if it still exists, and deletes its atom.
void DestroyInserterLink();
