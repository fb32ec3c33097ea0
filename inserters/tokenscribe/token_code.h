#pragma once
// Turning the command inserter's text of one command, such as
// "Lexaro.US.TableCreate(3,3)", into the lines of source that build and send
// its token, and typing them.
#include "platform/platform_types.h"

// Where finished lines go, one call a line: TypeLine in the program. FALSE
// stops the typing (the edit window is gone).
using LineWriter = BOOL (*)(LPCSTR line);
extern LineWriter g_writeLine;

enum TknCodeResult
{
    kTknCodeDone = 0,          // typed, or declined with a box (a Tabulon command)
    kTknCodeRequiredLeftOut = -1,
    kTknCodeBadParameter = -2,  // an unclosed quote, or a name or value too long to hold
    kTknCodeNotFound = -3,
};

// Looks the command up in its application's command library (through
// g_tknCodeCalls) and types its lines only once they are all built: a
// command that cannot be written leaves nothing in the editor.
int InsertTknCode(LPSTR text);

// The lines of one token, in order; each adds to the lines waiting to be typed.
void WriteInitTkn(WORD count);
void WriteAddTknParmC(WORD index, DWORD type, WORD flags, LPSTR value);
void WriteAddTknParmPascal(WORD index, DWORD type, WORD flags, LPSTR value);
void WriteSendTkn(LPCSTR product, LPSTR commandName);
void WriteFreeTkn();
