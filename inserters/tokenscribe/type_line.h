#pragma once
// Typing one line into the chosen environment's edit window, as keyboard
// messages: every byte as a sent WM_CHAR, then Enter (the key-down posted, so
// the editor's own message loop turns it into its new line; the key-up sent).
#include <windows.h>

// FALSE, with nothing typed, when the edit window is gone.
BOOL TypeLine(LPCSTR text);
