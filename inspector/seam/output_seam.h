#pragma once
// The only platform calls the decoders make besides file access: adding a line
// to a list box or an item to a tree view, printing a line, the error box and
// the beep. The Windows build sends real messages and GDI calls; the native
// build writes into the recorders of host_devices.h. Everything above this
// seam is the same source in both.
#include "platform/platform_types.h"

#ifdef _WIN32
#include <commctrl.h>
#else
struct _TREEITEM;
typedef _TREEITEM* HTREEITEM;
#endif

// LB_ADDSTRING; the new line's index, or a negative value when it was refused.
int SeamListAddString(HWND list, LPCSTR text);
// LB_SETITEMDATA.
void SeamListSetItemData(HWND list, int index, DWORD itemData);

// TVM_INSERTITEM: the text as the last child of parent (a root item for
// NULL), with the one image for both states; the new item.
HTREEITEM SeamTreeInsertItem(HWND tree, HTREEITEM parent, LPCSTR text, int image);

// GetDeviceCaps(VERTRES).
int SeamPageHeight(HDC dc);
// EndPage then StartPage on the same context.
void SeamNewPage(HDC dc);
// TextOutA in the context's current font.
void SeamTextOut(HDC dc, int x, int y, LPCSTR text);

// A modal box with no owner, caption "Error", one OK button and the exclamation icon.
void SeamErrorBox(LPCSTR text);
// MessageBeep(MB_OK).
void SeamBeep();
