#pragma once
// Items and choices of generator tests, built readably.
#include "wizards/plugwright/project_choices.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace plugwright {

// A menu item under parent; popup when isPopup.
TTheta MenuItem(const std::string& id, const std::string& text, const std::string& parent, int position,
                bool isPopup = false, const std::string& hint = "");
// A button-only item.
TTheta ButtonItem(const std::string& id, const std::string& text, const std::string& bitmap,
                  const std::string& hint = "");
// The item with a button as well.
TTheta WithButton(TTheta item, const std::string& text, const std::string& bitmap);

TThetaList Items(std::initializer_list<TTheta> items);

// Lines, each ended by "\r\n".
std::string Lines(std::initializer_list<std::string> lines);

}
