#pragma once
// What the shared code recorded of a dynamic command an extension made for an
// application: its menu text, button text and hint, for a host that shows them.
#include <windows.h>

#include <string>

struct DynaCommandTexts
{
    std::string menuText;
    std::string buttonText;
    std::string hint;
};

// False when the shared code is not loaded or knows no command of that id.
bool FindDynaCommandTexts(WORD applicationAtom, WORD id, DynaCommandTexts& texts);
