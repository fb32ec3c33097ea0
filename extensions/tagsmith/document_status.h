#pragma once
// The status line of both dialogs: the name of the open document.
#include <windows.h>

// Asks host for the current document's name (token 0xC025) and shows
// "Current Doc: <name>" in the dialog's status bar. Only string values are
// names (16-bit ones converted to 8-bit); any other value shows nothing
// after the colon.
void ShowCurrentDocument(HWND dialog, HWND host);
