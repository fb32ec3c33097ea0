/*
 * Builds the wider field readers on ReadByte, the one place that takes a byte from the read-ahead,
 * advances g_gfxPos and reports the end of the data.
 */
#include "field_readers.h"

#include "gfx_lines.h"
#include "read_ahead.h"

#include "inspector/docformat/dump_sinks.h"

namespace {
constexpr char UNEXPECTED_EOF[] = "\nUnexpected EOF while reading data.\n";
}

BYTE ReadByte()
{
    int c = ReadAheadByte(g_pGfxDoc);
    if (c < 0) {
        EmitTreeLine(g_hGfxList, UNEXPECTED_EOF);
        // Only the corruption walk has no list of its own; elsewhere a second
        // copy would break the ascending offsets of the list.
        if (g_hGfxList == nullptr)
            AddLineOrFallback(g_hGfxList, UNEXPECTED_EOF);
        // g_gfxPos stays put, so it counts only bytes that were really read. A word wholly past
        // the end reads as 0xFFFF.
        return 0xFF;
    }
    ++g_gfxPos;
    return static_cast<BYTE>(c);
}

WORD ReadWord()
{
    // The low byte gets its own statement because the operands of | have no fixed order of
    // evaluation.
    WORD low = ReadByte();
    return static_cast<WORD>(low | (ReadByte() << 8));
}

DWORD ReadDword()
{
    DWORD low = ReadWord();
    return low | (static_cast<DWORD>(ReadWord()) << 16);
}

DWORD ReadCoord(BYTE doublePrecision)
{
    DWORD value = ReadWord();
    if (doublePrecision != 0)
        value |= static_cast<DWORD>(ReadWord()) << 16;
    return value;
}

WORD ReadColorComponent(BYTE wide)
{
    WORD value = ReadByte();
    // Only 1 means wide here, while ReadCoord takes any nonzero flag.
    if (wide == 1)
        value = static_cast<WORD>(value | (ReadByte() << 8));
    return value;
}

void ReadWideString(char* buffer)
{
    size_t stored = 0;
    for (;;) {
        WORD c = ReadWord();
        // Past the end words read as 0xFFFF, never 0, so the flag has to end the loop.
        if (g_gfxEndOfData || c == 0)
            break;
        if (stored < WIDE_STRING_SIZE - 1)
            buffer[stored++] = static_cast<char>(c & 0xFF);
    }
    buffer[stored] = '\0';
}

void SkipBytes(long count)
{
    for (long i = 0; i < count && !g_gfxEndOfData; ++i)
        ReadByte();
}
