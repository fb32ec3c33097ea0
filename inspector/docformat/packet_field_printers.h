#pragma once
// Line formatters over g_cursor, shared by the packet and subfunction dumpers.
// Every line goes to g_hDetailList; nothing reads past the cursor's limit.
#include "decoder_types.h"

#include <cstddef>

// Each reads a value of its width, writes the format filled with it (a line
// of at most 120 characters) and returns the value.
BYTE PrintU8(LPCSTR format);
WORD PrintU16(LPCSTR format);
DWORD PrintU32(LPCSTR format);

// The format filled with a value the caller already has.
void EmitValueLine(LPCSTR format, DWORD value);

DWORD TestBit(DWORD value, unsigned bit);

// The label and the low bytes of 16-bit characters up to the first 0, in a
// line of at most 255 characters; returns the characters shown.
unsigned PrintWideString(LPCSTR label);
// The label and the low bytes of byteCount / 2 characters.
void PrintFixedWideString(unsigned byteCount, LPCSTR label);

// Moves g_cursor to pos, no further than its limit.
void MoveCursorTo(DWORD pos);

// A run of plain value lines, as a table.
enum FieldWidth : BYTE
{
    FIELD_U8 = 1,
    FIELD_U16 = 2,
    FIELD_U32 = 4,
};

struct FieldLine
{
    FieldWidth width;
    LPCSTR format;
};

void PrintFieldLines(const FieldLine* fields, size_t count);

// The name of a flag bit, for a one-line list of the bits that are set.
struct FlagName
{
    unsigned bit;
    LPCSTR name;
};

// head (a format taking the value), the names of the set bits, then ")".
void PrintFlagsLine(LPCSTR head, DWORD value, const FlagName* names, size_t count);

template <size_t N>
void PrintFlagsLine(LPCSTR head, DWORD value, const FlagName (&names)[N])
{
    PrintFlagsLine(head, value, names, N);
}

template <size_t N>
void PrintFieldLines(const FieldLine (&fields)[N])
{
    PrintFieldLines(fields, N);
}
