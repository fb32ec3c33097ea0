#include "dump_cursor.h"

DumpCursor g_cursor = {0, nullptr, 0};

namespace {
// Little-endian, unaligned; a value that does not fit before the limit is 0.
DWORD ReadLittleEndian(DumpCursor& cursor, unsigned width)
{
    if (Remaining(cursor) < width) {
        cursor.pos = cursor.limit;
        return 0;
    }
    DWORD value = 0;
    for (unsigned i = 0; i < width; ++i)
        value |= static_cast<DWORD>(cursor.base[cursor.pos + i]) << (8 * i);
    cursor.pos += width;
    return value;
}
}

DWORD Remaining(const DumpCursor& cursor)
{
    return cursor.pos < cursor.limit ? cursor.limit - cursor.pos : 0;
}

void Skip(DumpCursor& cursor, DWORD count)
{
    DWORD remaining = Remaining(cursor);
    cursor.pos += count < remaining ? count : remaining;
}

BYTE ReadU8(DumpCursor& cursor) { return static_cast<BYTE>(ReadLittleEndian(cursor, 1)); }
WORD ReadU16(DumpCursor& cursor) { return static_cast<WORD>(ReadLittleEndian(cursor, 2)); }
DWORD ReadU32(DumpCursor& cursor) { return ReadLittleEndian(cursor, 4); }

void SetCursor(const BYTE* base, DWORD pos, DWORD limit)
{
    g_cursor.base = base;
    g_cursor.limit = limit;
    g_cursor.pos = pos < limit ? pos : limit;
}

DWORD CursorRemaining() { return Remaining(g_cursor); }
void CursorSkip(DWORD count) { Skip(g_cursor, count); }
BYTE CursorU8() { return ReadU8(g_cursor); }
WORD CursorU16() { return ReadU16(g_cursor); }
DWORD CursorU32() { return ReadU32(g_cursor); }
