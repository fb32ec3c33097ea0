/*
 * Derives what a handler may still read from g_gfxPos and g_gfxRecordEnd, so the results change
 * with each read and must be asked for again.
 */
#include "record_body.h"

#include "field_readers.h"
#include "read_ahead.h"

#include <climits>

long RecordBytesLeft()
{
    if (g_gfxPos >= g_gfxRecordEnd)
        return 0;
    DWORD left = g_gfxRecordEnd - g_gfxPos;
    return left > static_cast<DWORD>(LONG_MAX) ? LONG_MAX : static_cast<long>(left);
}

long ClampToRecord(long count)
{
    if (count <= 0)
        return 0;
    long left = RecordBytesLeft();
    return count < left ? count : left;
}

bool RecordHolds(long size)
{
    return !g_gfxEndOfData && RecordBytesLeft() >= size;
}

long CoordSize()
{
    return g_doublePrecision ? 4 : 2;
}

void ReadRecordWideString(char* buffer)
{
    size_t stored = 0;
    while (RecordHolds(2)) {
        WORD c = ReadWord();
        if (c == 0)
            break;
        // Characters that do not fit are still read, so the reader gets past the terminator. Only
        // the low byte is kept: 0x0141 becomes 0x41.
        if (stored < WIDE_STRING_SIZE - 1)
            buffer[stored++] = static_cast<char>(c & 0xFF);
    }
    buffer[stored] = '\0';
}
