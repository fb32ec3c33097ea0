#pragma once
// The menu-load step of the extensions: when the host builds its menu, a
// popup holding the extension's two commands goes under the parent item.
#include "suite/include/scwin32.h"

// Item flags of the popup itself, as the host expects them.
constexpr DWORD kCommandPopupItemFlags = LXMF_BYPOSITION | LXMF_POPUP;

// FALSE when the host's menu object takes no items (bit 0x20 of its byte 11)
// and for no menu object.
BOOL MenuTakesItems(WMEMOBJECT menu);

// Creates the popup popupId (flag LXMF_POPUP), appends the two commands to
// it and appends the popup under parentId. Adds nothing and returns FALSE
// when the menu object takes no items (bit 0x20 of its byte 11) and when the
// popup cannot be created. Uses g_core (shared_core.h).
BOOL AddCommandPopup(WMEMOBJECT menu, WORD popupId, WORD firstId, WORD secondId, WORD parentId);
