// Menu building by the extensions, recorded in the host's menu object.
#include "suite/include/kdcore70.h"

namespace {
void Record(KMENUOBJECT* menu, const KMENUCALL& call)
{
    if (menu->dwCallCount < KMENU_LOG_SIZE)
        menu->calls[menu->dwCallCount] = call;
    ++menu->dwCallCount;
}
}

extern "C" WORD WINAPI KpidMenuCreatePopup(LPVOID menuObject, WORD popupId, DWORD flags)
{
    auto* menu = static_cast<KMENUOBJECT*>(menuObject);
    if (!menu)
        return 0;
    Record(menu, {KMENUOP_CREATEPOPUP, 0, popupId, 0, flags, {0, 0, 0}});
    return menu->fFailPopup ? 0 : 1;
}

extern "C" BOOL WINAPI KpidMenuItemAppend(LPVOID menuObject, WORD parentId, DWORD flags, WORD id, DWORD trailing1,
                                          DWORD trailing2, DWORD trailing3)
{
    auto* menu = static_cast<KMENUOBJECT*>(menuObject);
    if (!menu)
        return FALSE;
    Record(menu, {KMENUOP_ITEMAPPEND, parentId, id, 0, flags, {trailing1, trailing2, trailing3}});
    return TRUE;
}

extern "C" BOOL WINAPI KpidMenuItemInsert(LPVOID menuObject, WORD parentId, DWORD flags, WORD position, WORD id,
                                          DWORD trailing1, LPVOID trailing2, DWORD trailing3)
{
    auto* menu = static_cast<KMENUOBJECT*>(menuObject);
    if (!menu)
        return FALSE;
    Record(menu, {KMENUOP_ITEMINSERT, parentId, id, position, flags,
                  {trailing1, DWORD(reinterpret_cast<UINT_PTR>(trailing2)), trailing3}});
    return TRUE;
}
