#pragma once
// Menus, and the update-UI pass that enables, grays and checks a popup's
// items from the command map of the window that owns the menu.
#include <windows.h>

class CWnd;

class CMenu
{
public:
    CMenu() = default;
    // An attached menu is destroyed with the object unless it is detached first.
    ~CMenu() { DestroyMenu(); }
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;
    operator HMENU() const { return m_hMenu; }

    BOOL LoadMenu(UINT id);
    BOOL Attach(HMENU menu);
    HMENU Detach();
    BOOL DestroyMenu();

    HMENU GetSubMenu(int position) const { return ::GetSubMenu(m_hMenu, position); }
    int GetMenuItemCount() const { return ::GetMenuItemCount(m_hMenu); }
    // -1 for a popup item or a position past the end, 0 for a separator.
    UINT GetMenuItemID(int position) const { return ::GetMenuItemID(m_hMenu, position); }
    UINT GetMenuState(UINT item, UINT flags) const { return ::GetMenuState(m_hMenu, item, flags); }
    BOOL RemoveMenu(UINT item, UINT flags) { return ::RemoveMenu(m_hMenu, item, flags); }
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR id, LPCSTR text)
    {
        return ::InsertMenuA(m_hMenu, position, flags, id, text);
    }
    BOOL AppendMenu(UINT flags, UINT_PTR id, LPCSTR text) { return ::AppendMenuA(m_hMenu, flags, id, text); }
    UINT EnableMenuItem(UINT item, UINT flags) { return ::EnableMenuItem(m_hMenu, item, flags); }
    UINT CheckMenuItem(UINT item, UINT flags) { return ::CheckMenuItem(m_hMenu, item, flags); }
};

// One menu item during the update-UI pass.
class CCmdUI
{
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    HMENU m_hMenu = nullptr;
    HMENU m_hSubMenu = nullptr;  // set when the item is a popup, updated through its first item
    BOOL m_bEnableChanged = FALSE;

    void Enable(BOOL on = TRUE);
    void SetCheck(int check = 1);
    // Routes the item through target's update handlers; without one, and when
    // asked, the item is enabled exactly when target has a command handler.
    void DoUpdate(CWnd* target, BOOL disableIfNoHandler);
};

// The pass over one popup. Copes with items that handlers add or remove.
void UpdateMenuPopup(CWnd* target, HMENU popup);
