#pragma once
// What both forms of the token routines share: the block of one token and
// its header as it goes to the host.
#include "suite/include/sctypes.h"

// A zeroed, locked, movable block for a token of count parameters.
LPTOKENDATA AllocTokenBlock(WORD count);
// The number of entries the block has room for (its size less the header and
// the 16 closing zero bytes), 0 for NULL.
DWORD TokenBlockCapacity(const TOKENDATA* token);
// Writes entry index; FALSE when there is no block or no such entry.
BOOL WriteTokenParm(LPTOKENDATA token, WORD index, DWORD type, WORD flags, PARAMETER value);
// Fills the header for a send: reserved bytes zero, the sender's own atom,
// the application's atom and the token id. dwParmCount is left alone.
void FillTokenHeader(LPTOKENDATA token, WORD appAtom, WORD tokenId);
// Sends the token to the host with a cleared cell for the returned value.
LRESULT SendTokenBlock(HWND host, UINT message, LPTOKENDATA token, LPRETVAL* cell);
