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

// The menu text, or the button text, of the dynamic command of that id; the
// id itself (0x hex) when the shared code cannot say.
std::string DynaCommandMenuText(WORD applicationAtom, WORD id);
std::string DynaCommandButtonText(WORD applicationAtom, WORD id);
