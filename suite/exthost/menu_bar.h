#pragma once
// A Win32 menu bar made from the calls an extension recorded in the host's
// menu object: each popup it created, the items appended under it, and the
// popups appended to the bar (parent 0) or to another popup. A parent the
// stand-in has no menu for (a menu of the real application's own) stands for
// the bar, so that every item can be reached.
#include "suite/include/kdcore70.h"

#include <functional>
#include <string>

using ItemText = std::function<std::string(WORD id)>;
HMENU BuildMenuBar(const KMENUOBJECT& menu, const ItemText& textOf);
