#pragma once
// One custom menu item and/or toolbar button of a generated extension, as
// the item editor makes it and the generators read it.
#include <memory>
#include <string>
#include <vector>

namespace plugwright {

class TTheta
{
public:
    std::string Identifier;
    std::string MenuText;
    // -1 to 20; -1 is the bottom.
    int MenuPos = 0;
    // The parent menu as the generated code names it.
    std::string MenuParent;
    std::string ButtonText;
    // Stored, not written: every button goes in at position 0.
    int ButtonPos = 0;
    std::string BitmapFile;
    std::string Hint;
    bool HasMenu = false;
    // 0 a plain menu item, 1 a popup.
    int IsPopup = 0;
    bool HasButton = false;
};

using TThetaList = std::vector<std::unique_ptr<TTheta>>;

}
