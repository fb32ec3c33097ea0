#include "suite/wordprocessor/frame_menus.h"

#include "suite/include/lxlx7us.h"
#include "suite/include/scwin32.h"

#include <algorithm>
#include <map>

namespace {
struct OwnMenu
{
    WORD id;
    const char* text;
};

const OwnMenu kOwnMenus[] = {
    {LX_FileMenu, "&File"},     {LX_EditMenu, "&Edit"},   {LX_InsertMenu, "&Insert"},
    {LX_FormatMenu, "F&ormat"}, {LX_TableMenu, "T&able"}, {LX_GraphicsMenu, "&Graphics"},
    {LX_ToolsMenu, "&Tools"},   {LX_WindowMenu, "&Window"}, {LX_HelpMenu, "&Help"},
};

const OwnMenuCommand kOwnCommands[] = {
    {LX_FileSave, "&Save", "Saves the document"},
};

const WORD kBottom = 0xFFFF;

bool IsOwnMenu(WORD id)
{
    return std::any_of(std::begin(kOwnMenus), std::end(kOwnMenus), [id](const OwnMenu& menu) { return menu.id == id; });
}

std::vector<KMENUCALL> LoggedCalls(const std::vector<const KMENUOBJECT*>& menus)
{
    std::vector<KMENUCALL> calls;
    for (const KMENUOBJECT* menu : menus)
        calls.insert(calls.end(), menu->calls, menu->calls + std::min<DWORD>(menu->dwCallCount, KMENU_LOG_SIZE));
    return calls;
}

void PlaceItem(HMENU parent, const KMENUCALL& call, UINT kind, UINT_PTR item, const std::string& text)
{
    bool atEnd = call.wOp == KMENUOP_ITEMAPPEND || !(call.dwFlags & LXMF_BYPOSITION) || call.wPosition == kBottom;
    if (atEnd)
        AppendMenuA(parent, kind | MF_STRING, item, text.c_str());
    else
        InsertMenuA(parent, call.wPosition, MF_BYPOSITION | kind | MF_STRING, item, text.c_str());
}
}

const OwnMenuCommand* FindOwnMenuCommand(WORD id)
{
    for (const OwnMenuCommand& command : kOwnCommands)
        if (command.id == id)
            return &command;
    return nullptr;
}

HMENU BuildWordProcessorMenuBar(const std::vector<const KMENUOBJECT*>& menus, const MenuItemText& textOf)
{
    std::vector<KMENUCALL> calls = LoggedCalls(menus);
    HMENU bar = CreateMenu();
    std::map<WORD, HMENU> popups;
    for (const OwnMenu& own : kOwnMenus) {
        bool used = own.id == LX_FileMenu || std::any_of(calls.begin(), calls.end(), [&own](const KMENUCALL& call) {
                        return call.wOp != KMENUOP_CREATEPOPUP && call.wParentId == own.id;
                    });
        if (!used)
            continue;
        popups[own.id] = CreatePopupMenu();
        AppendMenuA(bar, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(popups[own.id]), own.text);
    }
    for (const OwnMenuCommand& command : kOwnCommands)
        AppendMenuA(popups[LX_FileMenu], MF_STRING, command.id, command.text);

    for (const KMENUCALL& call : calls) {
        if (call.wOp == KMENUOP_CREATEPOPUP && !popups.count(call.wId))
            popups[call.wId] = CreatePopupMenu();
        if (call.wOp == KMENUOP_CREATEPOPUP)
            continue;
        HMENU parent = popups.count(call.wParentId) ? popups[call.wParentId] : bar;
        bool popup = (call.dwFlags & LXMF_POPUP) && popups.count(call.wId) && !IsOwnMenu(call.wId);
        if (popup)
            PlaceItem(parent, call, MF_POPUP, reinterpret_cast<UINT_PTR>(popups[call.wId]), textOf(call.wId));
        else
            PlaceItem(parent, call, 0, call.wId, textOf(call.wId));
    }
    return bar;
}
