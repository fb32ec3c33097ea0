#include "tests/wizards/plugwright/item_fixture.h"

namespace plugwright {

TTheta MenuItem(const std::string& id, const std::string& text, const std::string& parent, int position,
                bool isPopup, const std::string& hint)
{
    TTheta item;
    item.Identifier = id;
    item.MenuText = text;
    item.MenuParent = parent;
    item.MenuPos = position;
    item.IsPopup = isPopup ? 1 : 0;
    item.HasMenu = true;
    item.Hint = hint;
    return item;
}

TTheta ButtonItem(const std::string& id, const std::string& text, const std::string& bitmap, const std::string& hint)
{
    TTheta item;
    item.Identifier = id;
    item.Hint = hint;
    return WithButton(item, text, bitmap);
}

TTheta WithButton(TTheta item, const std::string& text, const std::string& bitmap)
{
    item.ButtonText = text;
    item.BitmapFile = bitmap;
    item.HasButton = true;
    return item;
}

TThetaList Items(std::initializer_list<TTheta> items)
{
    TThetaList list;
    for (const TTheta& item : items)
        list.push_back(std::make_unique<TTheta>(item));
    return list;
}

std::string Lines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

}
