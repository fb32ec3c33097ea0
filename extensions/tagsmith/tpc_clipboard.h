#pragma once
// Creating a third-party code in the open document and finding one, through
// the clipboard in the word processor's document format. The callers save
// the user's clipboard around both (saved_clipboard.h).
#include <windows.h>

// Puts the fragment of text (cut to kTpcTextMax characters) on the clipboard
// for owner and has host take it into the document (token 19). Returns the
// fragment, which then belongs to the clipboard; NULL, with nothing sent,
// when it could not be placed (a busy clipboard shows a box).
HGLOBAL InsertTPC(HWND owner, HWND host, LPCSTR text);

// The text of the first third-party code of the fragment on the clipboard
// into text (kTpcTextMax + 1 bytes). FALSE, text unchanged, when the
// clipboard holds no fragment or none with a readable code.
BOOL ReadTPCFromClipboard(HWND owner, LPSTR text);

// Has host search for the next third-party code (from the start when first)
// and reads the found code's text into text (kTpcTextMax + 1 bytes), saving
// and restoring the user's clipboard around the copy. FALSE with an empty
// text when nothing was found or the user stopped; TRUE when a code was
// found, with an empty text when it could not be read (after a box).
BOOL FindNextTPC(HWND owner, HWND host, BOOL first, LPSTR text);
