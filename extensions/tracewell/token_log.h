#pragma once
// The Show Tokens dialog's log of the tokens the host hands to tracewell.
#include "suite/include/sctypes.h"

// Appends the token's line while the Show Tokens dialog is open: its
// command's name, its id in hexadecimal and in decimal. The oldest line goes
// when the list holds more than 200; token 0x8272 is never logged.
void LogToken(const TOKENDATA* token);

// The name of the application's command of that id, converted to 8 bits
// into name (at least 74 bytes); FALSE when the application, the command or
// its name is unknown.
BOOL LookupTknName(WORD appAtom, WORD tokenId, LPSTR name);

// The log's line count goes back to 0 (Reset, and the dialog's end).
void ResetTokenLog();
