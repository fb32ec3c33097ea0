// Counters packets: a style name slot, then per-level methods and names in
// fixed 32-byte slots.
#include "packet_dumpers.h"

#include "dump_cursor.h"
#include "packet_field_printers.h"

#include <cstdio>

namespace {
constexpr DWORD NAME_SLOT = 32;
constexpr unsigned LEVELS = 5;

// A system style is marked by bit 7 of the slot's first byte and a zero word at 2.
bool HoldsSystemStyle()
{
    DumpCursor peek = g_cursor;
    BYTE first = ReadU8(peek);
    Skip(peek, 1);
    return (first & 0x80) != 0 && ReadU16(peek) == 0;
}
}

void DumpCountersPacket(const PacketEntry&, unsigned)
{
    DWORD start = g_cursor.pos;
    if (HoldsSystemStyle())
        PrintU8("System Style 0x%02X");
    else
        PrintWideString("Style name: ");
    MoveCursorTo(start + NAME_SLOT);

    PrintU8("Levels Used %d");
    for (unsigned level = 1; level <= LEVELS; ++level) {
        char format[64];
        std::snprintf(format, sizeof format, "Level %u numbering method: %cd", level, '%');
        PrintU8(format);
    }
    CursorSkip(4);

    DWORD slot = g_cursor.pos;
    for (unsigned level = 1; level <= LEVELS; ++level, slot += NAME_SLOT) {
        MoveCursorTo(slot);
        char label[32];
        std::snprintf(label, sizeof label, "Level %u name: ", level);
        PrintWideString(label);
    }
}
