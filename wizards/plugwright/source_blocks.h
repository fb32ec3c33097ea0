#pragma once
// The four generated blocks of an extension's main source: the dynamic
// commands made at the compatibility call, the answers to the menu-load and
// button-bar-load tokens, and one handler per item and watched command.
// Each appends its lines in the choices' language.
#include "wizards/plugwright/project_choices.h"

#include <string>

namespace plugwright {

void WriteCreateThetaBlock(std::string& out, const TProjectChoices& choices);
// Write nothing unless some item has a menu (or a button).
void WriteMenuLoadBlock(std::string& out, const TProjectChoices& choices);
void WriteButtonBarBlock(std::string& out, const TProjectChoices& choices);
void WriteCommandHandlers(std::string& out, const TProjectChoices& choices);

}
