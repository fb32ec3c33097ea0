#pragma once
// The header of every record: class, type, associated count and length, with
// the checks that the previous record was read exactly to its end.
#include "gfx_state.h"

constexpr WORD NO_MORE_RECORDS = 0xFFFF;

// 1, 3 or 5 bytes: a byte below 0xFF, else a word below 0x8000, else two
// words, the high one first (at most 0x7FFFFFFF).
DWORD ReadVarInt();
// Checks the previous record's end, reads the class byte and, unless terse,
// prints the class line. The class, or NO_MORE_RECORDS at the end of the
// data or where a silent walk stops.
WORD BeginRecord();
WORD ReadRecordType();
// Hands a non-zero count to the record tree.
void ReadAssociatedCount();
// Sets g_gfxRecordEnd and reports a length other than expected (unless
// expected is ANY_RECORD_LENGTH).
DWORD ReadRecordLength(short expected);
// The record's title line, then ReadRecordLength: of any length, or of the
// length the type's handler expects.
DWORD BeginRecordBody(const char* title);
DWORD BeginRecordBody(BYTE type, const char* title);
// Prints the object ID; the number of bytes read, 2 or 4.
WORD ReadEntityObjectId();
