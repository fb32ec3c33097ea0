#include "menu.h"

#include "owned_handle.h"
#include "wnd.h"

BOOL CMenu::LoadMenu(UINT id)
{
    return Attach(::LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id)));
}

BOOL CMenu::Attach(HMENU menu)
{
    return AttachHandle(m_hMenu, menu);
}

HMENU CMenu::Detach()
{
    return DetachHandle(m_hMenu);
}

BOOL CMenu::DestroyMenu()
{
    return FreeHandle(m_hMenu, ::DestroyMenu);
}

void CCmdUI::Enable(BOOL on)
{
    ::EnableMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED | MF_DISABLED));
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int check)
{
    if (m_hSubMenu != nullptr)
        return;  // a popup item carries no check mark
    ::CheckMenuItem(m_hMenu, m_nIndex, MF_BYPOSITION | (check ? MF_CHECKED : MF_UNCHECKED));
}

void CCmdUI::DoUpdate(CWnd* target, BOOL disableIfNoHandler)
{
    if (m_nID == 0 || LOWORD(m_nID) == 0xFFFF)
        return;
    m_bEnableChanged = FALSE;
    target->OnCmdMsg(m_nID, CmdKind::UpdateUI, 0, this);
    if (disableIfNoHandler && !m_bEnableChanged)
        Enable(target->OnCmdMsg(m_nID, CmdKind::Command, 0, AFX_PROBE_HANDLER));
}

void UpdateMenuPopup(CWnd* target, HMENU popup)
{
    CCmdUI state;
    state.m_hMenu = popup;
    state.m_nIndexMax = static_cast<UINT>(::GetMenuItemCount(popup));
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; state.m_nIndex++) {
        state.m_nID = ::GetMenuItemID(popup, static_cast<int>(state.m_nIndex));
        if (state.m_nID == 0)
            continue;  // separator
        if (state.m_nID == static_cast<UINT>(-1)) {
            HMENU sub = ::GetSubMenu(popup, static_cast<int>(state.m_nIndex));
            UINT firstId = sub != nullptr ? ::GetMenuItemID(sub, 0) : 0;
            if (firstId == 0 || firstId == static_cast<UINT>(-1))
                continue;
            state.m_hSubMenu = sub;
            state.m_nID = firstId;
            state.DoUpdate(target, FALSE);
        } else {
            state.m_hSubMenu = nullptr;
            // System commands (0xF000 and above) keep their state.
            state.DoUpdate(target, state.m_nID < 0xF000);
        }
        UINT count = static_cast<UINT>(::GetMenuItemCount(popup));
        if (count < state.m_nIndexMax) {
            // Items before this one went away: step back, then past this item's copies.
            state.m_nIndex -= state.m_nIndexMax - count;
            while (state.m_nIndex < count
                   && ::GetMenuItemID(popup, static_cast<int>(state.m_nIndex)) == state.m_nID)
                state.m_nIndex++;
        }
        state.m_nIndexMax = count;
    }
}
