#pragma once
// The tokens tagsmith sends to the word processor, each built, sent and
// released in one call with the token routines that copy their texts.
#include "suite/include/sctypes.h"

// The word processor's commands, by number; they have no names.
enum TPCToken : WORD
{
    kTknTakeFragment = 19,       // takes the document fragment from the clipboard
    kTknSearchFromStart = 0x81EE,
    kTknSearchText = 0x225,      // one 16-bit text: what the search looks for
    kTknSearchSetup = 0x23D,
    kTknSearchNext = 0x81A1,     // one enumeration; non-zero result: nothing found
    kTknCopyFound = 0x8107,      // puts the found code on the clipboard
    kTknSearchDone = 5,
    kTknDocumentName = 0xC025,
};

// Sends the token to host (kept as the host of the tokens that follow) with
// no parameters, or with one; returns the host's result.
LRESULT SendTPCToken(HWND host, WORD tokenId);
LRESULT SendTPCToken(HWND host, WORD tokenId, DWORD type, PARAMETER value);

// Sends a token without parameters and returns a copy of its returned value
// in a new zeroed block (FreePtr releases it), or NULL: the u32 of codes 129,
// 133 and 140, the whole string with its terminator for 137, 138 and 139,
// nothing for every other code. The value's code goes to *retType when given
// (0 when nothing was returned). The atom is not used: tokens go for aAppAtom.
void* QueryTknValue(HWND host, WORD atom, WORD tokenId, DWORD* retType = nullptr);
