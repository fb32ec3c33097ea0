#pragma once
// Finds the target environment's editor and types one line into it as key
// and character messages.
#include <windows.h>

// TRUE when the target's top window and editor both exist; the quote is the
// character the target's strings use.
BOOL FindTargetEditor(HWND* top, HWND* editor, char* quote);

// Gives the editor the keyboard focus, bringing its top window to the front.
void AttachAndFocus(HWND top, HWND editor);

// Types the text (translated into a statement first when asked) followed by
// Enter; FALSE only when the target is gone, after its message was shown.
BOOL TypeCommand(const char* text, BOOL translate);

// The line writer of the replay and of "Initialize OLE": TypeCommand, unless a
// test puts its own writer here.
extern BOOL (*g_typeLine)(const char* text, BOOL translate);
