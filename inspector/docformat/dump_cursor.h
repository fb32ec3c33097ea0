#pragma once
// The cursor through which the packet and subfunction dumpers read. It knows
// how many bytes were really read: a read past that limit yields 0 and the
// cursor goes no further, so counts and sizes from a damaged file cannot
// drive a read outside the data.
#include "decoder_types.h"

struct DumpCursor
{
    DWORD pos;          // offset of the next byte
    const BYTE* base;   // first byte of the data being dumped
    DWORD limit;        // bytes of data at base
};

extern DumpCursor g_cursor;

void SetCursor(const BYTE* base, DWORD pos, DWORD limit);
// Bytes left between the cursor and its limit.
DWORD CursorRemaining();
// Moves on by count bytes, stopping at the limit.
void CursorSkip(DWORD count);

// Readers of g_cursor.
BYTE CursorU8();
WORD CursorU16();
DWORD CursorU32();

// The same, on a cursor of the caller's.
DWORD Remaining(const DumpCursor& cursor);
void Skip(DumpCursor& cursor, DWORD count);
BYTE ReadU8(DumpCursor& cursor);
WORD ReadU16(DumpCursor& cursor);
DWORD ReadU32(DumpCursor& cursor);
