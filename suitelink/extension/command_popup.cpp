#include "suitelink/extension/command_popup.h"

#include "suitelink/binding/shared_core.h"

namespace {
const size_t kMenuStateByte = 11;
}

BOOL MenuTakesItems(WMEMOBJECT menu)
{
    return menu && !(static_cast<const BYTE*>(menu)[kMenuStateByte] & KMENU_STATE_NOITEMS);
}

BOOL AddCommandPopup(WMEMOBJECT menu, WORD popupId, WORD firstId, WORD secondId, WORD parentId)
{
    if (!MenuTakesItems(menu))
        return FALSE;
    if (!LOWORD(g_core.KpidMenuCreatePopup(menu, popupId, LXMF_POPUP)))
        return FALSE;
    g_core.KpidMenuItemAppend(menu, popupId, 0, firstId, 0, 0, 0);
    g_core.KpidMenuItemAppend(menu, popupId, 0, secondId, 0, 0, 0);
    g_core.KpidMenuItemAppend(menu, parentId, kCommandPopupItemFlags, popupId, 0, 0, 0);
    return TRUE;
}
