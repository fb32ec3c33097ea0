// Popup menus of the popup button controls.
#include "popup_menu.h"

#include "suite/include/kdcore70.h"

namespace {
const char MENU_PROPERTY[] = "KdPopupMenu";
const char MADE_HERE_PROPERTY[] = "KdPopupMenuMadeHere";
}

HMENU ControlPopupMenu(HWND control)
{
    return static_cast<HMENU>(GetPropA(control, MENU_PROPERTY));
}

void ReleaseControlPopupMenu(HWND control)
{
    HMENU menu = static_cast<HMENU>(RemovePropA(control, MENU_PROPERTY));
    if (RemovePropA(control, MADE_HERE_PROPERTY) && menu)
        DestroyMenu(menu);
}

extern "C" BOOL WINAPI DBMSetPopupMenu(HWND control, HMENU popup)
{
    if (!IsWindow(control))
        return FALSE;
    ReleaseControlPopupMenu(control);
    return !popup || SetPropA(control, MENU_PROPERTY, popup);
}

extern "C" BOOL WINAPI DBMInsertPopupMenuItem(HWND control, UINT position, UINT flags, UINT id, LPCSTR text)
{
    if (!IsWindow(control))
        return FALSE;
    HMENU menu = ControlPopupMenu(control);
    if (!menu) {
        menu = CreatePopupMenu();
        if (!menu)
            return FALSE;
        if (!SetPropA(control, MENU_PROPERTY, menu) || !SetPropA(control, MADE_HERE_PROPERTY, menu)) {
            RemovePropA(control, MENU_PROPERTY);
            DestroyMenu(menu);
            return FALSE;
        }
    }
    return InsertMenuA(menu, position, flags, id, text);
}
