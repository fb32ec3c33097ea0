#pragma once
// The message boxes tagsmith shows, with their texts.
#include <windows.h>

// A format of the user's clipboard could not be saved: Yes goes on without
// it, No stops. TRUE for Yes.
BOOL AskContinueWithoutFormat();
// The clipboard is held open by another program: nothing was done.
void ShowClipboardBusy(HWND owner);
// The saved clipboard could not be put back.
void ShowClipboardNotRestored(HWND owner);
// The application named a code, but the clipboard held none that could be
// read.
void ShowCodeUnreadable(HWND owner);
