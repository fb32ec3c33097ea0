#pragma once
// Readers of record fields, all through the read-ahead of g_pGfxDoc;
// multi-byte values are little-endian. At the end of the data a byte reads
// as 0xFF and the end-of-file message is written.
#include "gfx_state.h"

constexpr size_t WIDE_STRING_SIZE = 256;

BYTE ReadByte();
WORD ReadWord();
DWORD ReadDword();
// One word; in double precision a second word follows as the high half (16.16).
DWORD ReadCoord(BYTE doublePrecision);
// One byte; a wide component has a second byte, the high one.
WORD ReadColorComponent(BYTE wide);
// 16-bit characters up to and including a 0, stored as their low bytes.
// buffer holds WIDE_STRING_SIZE bytes: the first 255 characters are kept and
// the rest is read to its end.
void ReadWideString(char* buffer);
// Reads and drops count bytes, ending early at the end of the data.
void SkipBytes(long count);
