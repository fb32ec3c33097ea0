#pragma once
// An application stand-in's window with an extension loaded into it, for a
// person to try the extension by hand: the host window, titled as the
// application, with a menu bar made from the items the extension added at
// the menu-load token; choosing an item delivers the token of its id.
#include "suite/exthost/extension_host.h"

#include <string>

struct ApplicationFrame
{
    ExtensionHost& host;
    KMENUOBJECT menu = {};
};

// Loads the library and builds the frame; shows a box naming the failure and
// returns false when the library does not load.
bool OpenApplicationFrame(ApplicationFrame& frame, const std::string& title, const std::string& library);
// Runs the frame until its window is closed, then unloads the library.
int RunApplicationFrame(ApplicationFrame& frame);
