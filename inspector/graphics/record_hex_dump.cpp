/*
 * Prints bytes from the reader as lines of offset, hex and text, or just skips them when hex dumps
 * are off. Either way the bytes are consumed, unless the data ends first.
 */
#include "number_printers.h"

#include "field_readers.h"
#include "gfx_lines.h"
#include "read_ahead.h"

namespace {
constexpr int HEX_LINE_BYTES = 16;

bool Printable(BYTE c)
{
    return c >= 0x20 && c <= 0x7E;
}

void EmitHexLine(DWORD offset, const BYTE* bytes)
{
    FormatGfxLine("%04lX- ", static_cast<unsigned long>(offset));
    for (int i = 0; i < HEX_LINE_BYTES; ++i)
        AppendGfxLine(i == 7 ? "%02x  " : "%02x ", bytes[i]);
    // Holds 16 characters, the gap after the eighth and the terminator: 18 in all.
    char column[HEX_LINE_BYTES + 2];
    int at = 0;
    for (int i = 0; i < HEX_LINE_BYTES; ++i) {
        column[at++] = Printable(bytes[i]) ? static_cast<char>(bytes[i]) : '.';
        if (i == 7)
            column[at++] = ' ';
    }
    column[at] = '\0';
    AppendGfxLine("  %s", column);
    EmitTreeLine(g_hGfxList, g_gfxLine);
}
}

void HexDump(long count)
{
    if (count <= 0)
        return;
    if (g_gfxHexDumps == 0) {
        SkipBytes(count);
        return;
    }
    DWORD offset = 0;
    for (long remaining = count; remaining > 0 && !g_gfxEndOfData; remaining -= HEX_LINE_BYTES) {
        // Zeroed for each line because EmitHexLine prints all 16 bytes. A dump of 20 bytes has a
        // second line of 4 data bytes and 12 zeros.
        BYTE bytes[HEX_LINE_BYTES] = {};
        int got = 0;
        while (got < HEX_LINE_BYTES && got < remaining) {
            BYTE c = ReadByte();
            if (g_gfxEndOfData)
                break;
            bytes[got++] = c;
        }
        if (got > 0)
            EmitHexLine(offset, bytes);
        offset += HEX_LINE_BYTES;
    }
}
