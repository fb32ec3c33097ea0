#include "suite/exthost/menu_bar.h"

#include "suite/include/scwin32.h"

#include <algorithm>
#include <map>

HMENU BuildMenuBar(const KMENUOBJECT& menu, const ItemText& textOf)
{
    HMENU bar = CreateMenu();
    std::map<WORD, HMENU> popups;
    DWORD logged = std::min<DWORD>(menu.dwCallCount, KMENU_LOG_SIZE);
    for (DWORD i = 0; i < logged; ++i) {
        const KMENUCALL& call = menu.calls[i];
        if (call.wOp == KMENUOP_CREATEPOPUP && !popups.count(call.wId))
            popups[call.wId] = CreatePopupMenu();
        if (call.wOp != KMENUOP_ITEMAPPEND)
            continue;
        HMENU parent = popups.count(call.wParentId) ? popups[call.wParentId] : bar;
        std::string text = textOf(call.wId);
        if ((call.dwFlags & LXMF_POPUP) && popups.count(call.wId))
            AppendMenuA(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popups[call.wId]), text.c_str());
        else
            AppendMenuA(parent, MF_STRING, call.wId, text.c_str());
    }
    return bar;
}
