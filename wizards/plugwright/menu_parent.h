#pragma once
// The parent menu of an item as the generated code names it, from the text
// of the parent box.
#include "wizards/plugwright/project_choices.h"

#include <string>
#include <vector>

namespace plugwright {

// The nine menus of the application the parent box always offers first.
const std::vector<std::string>& FixedParentMenus();

struct TParentChoice
{
    // The parent box's text, as typed or picked.
    std::string text;
    // Edit mode, and the edited item's stored parent.
    bool editMode = false;
    std::string storedParent;
    // The parent box's entries: the fixed menus, then identifiers.
    std::vector<std::string> entries;
    TargetApplication application = AppLexaro;
    std::string menuPrefix;
    std::string menuSuffix;
};

std::string MenuParent(const TParentChoice& choice);

// The application's prefix and suffix of menu names.
void SetMenuPrefix(TargetApplication application, std::string& prefix, std::string& suffix);

}
