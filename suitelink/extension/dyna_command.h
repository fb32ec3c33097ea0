#pragma once
// Dynamic commands: a menu item or toolbar button an extension registers with
// the host's shared code for one application, known by a temporary id.
#include "platform/platform_types.h"

// The command type of the extensions' own commands (menu item and button).
constexpr WORD kDynaCommandType = 6;

// With create TRUE: registers the command name for the application's atom
// with its menu text, button text, hint (any may be NULL: the text is then
// empty), command type and bitmap (NULL for none), and returns its temporary
// id. With create FALSE: returns the id of a command registered before.
// KD_NO_TEMPID (0xD408) when the command cannot be made or has no id. Uses
// g_core (shared_core.h), which must be bound.
WORD CreateDynaCommand(LPCSTR name, WORD appAtom, LPCSTR menuText, LPCSTR buttonText, LPCSTR hint,
                       HBITMAP bitmap, WORD type, BOOL create);
