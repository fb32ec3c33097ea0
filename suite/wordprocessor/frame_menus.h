#pragma once
// The word processor stand-in's menu bar: its own File menu (Save), the menus
// of its own that the extensions put items into (Tools and the others of
// lxlx7us.h, in the bar's order), and the items and popups each extension
// recorded in its menu object at the menu-load token, appended or inserted
// where it asked. A parent the stand-in has no menu for stands for the bar.
#include "suite/include/kdcore70.h"

#include <functional>
#include <string>
#include <vector>

using MenuItemText = std::function<std::string(WORD id)>;
HMENU BuildWordProcessorMenuBar(const std::vector<const KMENUOBJECT*>& menus, const MenuItemText& textOf);

// The stand-in's own commands on its menus: the command id is the token the
// extensions are handed when it is chosen. The stand-in edits nothing, so
// its own part of Save leaves the document as it is.
struct OwnMenuCommand
{
    WORD id;
    const char* text;
    const char* hint;
};
const OwnMenuCommand* FindOwnMenuCommand(WORD id);
