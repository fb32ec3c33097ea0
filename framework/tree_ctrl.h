#pragma once
// Tree-view control wrapper: each method sends one message.
#include <windows.h>
#include <commctrl.h>

class CTreeCtrl
{
public:
    HWND m_hWnd = nullptr;

    HTREEITEM InsertItem(LPCSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM after)
    {
        TVINSERTSTRUCTA insert = {};
        insert.hParent = parent;
        insert.hInsertAfter = after;
        insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        insert.item.pszText = const_cast<LPSTR>(text);
        insert.item.iImage = image;
        insert.item.iSelectedImage = selectedImage;
        return reinterpret_cast<HTREEITEM>(
            SendMessageA(m_hWnd, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    }
};
