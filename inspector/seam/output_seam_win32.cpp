/*
 * Passes each call straight on to the window, device context or message box and keeps no state of
 * its own.
 */
#include "output_seam.h"

#include "framework/tree_ctrl.h"

#include <cstring>

int SeamListAddString(HWND list, LPCSTR text)
{
    // LB_ERR and LB_ERRSPACE are both negative, so a refused line reaches the caller as a negative
    // index.
    return static_cast<int>(SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text)));
}

void SeamListSetItemData(HWND list, int index, DWORD itemData)
{
    SendMessageA(list, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(itemData));
}

HTREEITEM SeamTreeInsertItem(HWND tree, HTREEITEM parent, LPCSTR text, int image)
{
    CTreeCtrl view;
    view.m_hWnd = tree;
    return view.InsertItem(text, image, image, parent, TVI_LAST);
}

int SeamPageHeight(HDC dc)
{
    return GetDeviceCaps(dc, VERTRES);
}

void SeamNewPage(HDC dc)
{
    EndPage(dc);
    StartPage(dc);
}

void SeamTextOut(HDC dc, int x, int y, LPCSTR text)
{
    // TextOutA wants a length, so text must be terminated and not null.
    TextOutA(dc, x, y, text, static_cast<int>(std::strlen(text)));
}

void SeamErrorBox(LPCSTR text)
{
    MessageBoxA(nullptr, text, "Error", MB_OK | MB_ICONWARNING);
}

void SeamBeep()
{
    MessageBeep(MB_OK);
}
