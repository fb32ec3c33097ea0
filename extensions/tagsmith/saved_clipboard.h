#pragma once
// The user's clipboard, saved before tagsmith puts a fragment there and put
// back afterwards. Every format that can be copied is kept, registered ones
// too and with no limit on their number: memory blocks byte for byte,
// bitmaps, palettes and metafiles as copies of their own. Formats whose
// handles nothing can copy (owner display, the private and GDI-object
// ranges) are left out.
#include <windows.h>

// Opens the clipboard for owner and saves its formats in their order. A
// format whose data cannot be had or copied asks the user whether to go on
// without it; No gives -1 with nothing kept. A clipboard another program
// holds open gives -1 after a box. Otherwise the number of saved formats.
int SaveClipboard(HWND owner);
// Empties the clipboard and puts the first count saved formats back (the
// clipboard takes the copies); copies it does not take are released.
void RestoreClipboard(HWND owner, int count);
