#pragma once
// The token routines of an extension that keeps private copies of the texts
// it sends and releases the token only when it is done with the returned
// value (tagsmith's form): InitTkn, AddTknParm for each parameter, SendTkn,
// read g_retVal, FreeTkn.
#include "suite/include/sctypes.h"

namespace copying_tokens {
// The host window of the most recent token notification: where SendTkn sends.
extern HWND g_hostWindow;
// The cell in which the host stores its returned value; NULL when the host
// returned none.
extern LPRETVAL g_retVal;

// Starts a token of count parameters and writes the count into it; NULL when
// memory is short, and then nothing may be added or sent. A token still held
// from before is released first, and its returned value handed back, as
// FreeTkn does.
LPTOKENDATA InitTkn(WORD count);
// Numbers are stored unchanged; a non-NULL text (8-bit for types 78, 79, 80
// and 86, 16-bit for 81 and 82) is stored as a private copy. FALSE without a
// block, beyond its entries, or when the copy cannot be made (the entry then
// holds NULL).
BOOL AddTknParm(WORD index, DWORD type, WORD flags, PARAMETER value);
// Sends the current token to g_hostWindow for aAppAtom; the block stays for
// FreeTkn. Without a block or a host window it sends nothing and returns
// kTknNotSent.
LRESULT SendTkn(WORD tokenId);
// Releases the text copies and the block, then hands the returned value back
// with TPHM_FREERETVAL (only when the host stored one).
void FreeTkn();
}
