#pragma once
// The token routines of an extension that passes its caller's texts through
// unchanged and releases the block as soon as it is sent (tracewell's form).
// One token at a time: InitTkn, AddTknParm for each parameter, SendTkn; the
// caller hands the returned value back with TPHM_FREERETVAL itself.
#include "suite/include/sctypes.h"

namespace passing_tokens {
// Starts a token of count parameters; NULL when memory is short, and then
// nothing may be added or sent. A token begun and never sent is released.
LPTOKENDATA InitTkn(WORD count);
// Stores the value unchanged; the caller keeps a text alive until the send.
// FALSE without a block or beyond its entries.
BOOL AddTknParm(WORD index, DWORD type, WORD flags, PARAMETER value);
// Writes the header (count included), sends the token to host with the cell
// cleared, releases the block and returns the host's result. Without a
// block, a host window, or with more parameters than the block holds it
// sends nothing and returns kTknNotSent.
LRESULT SendTkn(HWND host, WORD appAtom, UINT message, WORD tokenId, WORD count, LPRETVAL* cell);
}
