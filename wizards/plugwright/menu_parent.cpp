#include "wizards/plugwright/menu_parent.h"

#include "platform/platform_types.h"

namespace plugwright {

const std::vector<std::string>& FixedParentMenus()
{
    // "Hep" is the name the application's help menu goes by here.
    static const std::vector<std::string> menus = {"File",     "Edit", "Insert", "Format", "Table",
                                                   "Graphics", "Tools", "Window", "Hep"};
    return menus;
}

std::string MenuParent(const TParentChoice& choice)
{
    if (choice.editMode && choice.text == choice.storedParent)
        return choice.storedParent;
    const size_t firstIdentifier = FixedParentMenus().size();
    for (size_t index = 0; index < choice.entries.size(); ++index)
        if (lstrcmpiA(choice.entries[index].c_str(), choice.text.c_str()) == 0) {
            if (index >= firstIdentifier)
                return choice.text;
            break;
        }
    std::string parent = choice.menuPrefix + choice.text + choice.menuSuffix;
    if (choice.text == "Edit" && choice.application == AppVizmora)
        parent += "Menu";
    return parent;
}

void SetMenuPrefix(TargetApplication application, std::string& prefix, std::string& suffix)
{
    prefix = application == AppLexaro ? "LX_" : "VZ_Menu";
    suffix = application == AppLexaro ? "Menu" : "";
}

}
