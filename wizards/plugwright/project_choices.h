#pragma once
// What the wizard hands the source generators at Finish.
#include "wizards/plugwright/theta.h"
#include "wizards/plugwright/token_table.h"

#include <string>
#include <vector>

namespace plugwright {

enum TargetApplication
{
    AppLexaro = 0,
    AppVizmora = 1,
};

struct TProjectChoices
{
    TargetPlatform platform = PlatformC;
    std::string project;
    // Ends in a backslash.
    std::string folder;
    TargetApplication application = AppLexaro;
    // "Add custom Menus or Buttons?" answered "Yes".
    bool addItems = false;
    const TThetaList* items = nullptr;
    // Entries of the identifier list.
    int identifierCount = 0;
    // The watched command names, in the watch list's sorted order.
    std::vector<std::string> watched;
};

}
