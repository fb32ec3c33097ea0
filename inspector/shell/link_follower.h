#pragma once
// Where a page sends a double-clicked line that points elsewhere: the page,
// the index of its line that the Back button returns to, and the line's item
// data. The window wires it to the sheet's jumps, which select on the pages;
// the pages never call the jumps themselves.
#include "platform/platform_types.h"

#include <functional>

using LinkFollower = std::function<void(int fromPage, int fromIndex, DWORD itemData)>;
