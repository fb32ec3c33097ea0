// File-name packets: a wide file name, behind the tags of any child ids.
#include "packet_dumpers.h"

#include "dump_cursor.h"
#include "dump_sinks.h"
#include "packet_field_printers.h"

namespace {
// A child list is followed by one tag word per child.
void DumpChildTags(const PacketEntry& entry)
{
    if ((entry.flags & PKT_HAS_CHILD) == 0)
        return;
    MoveCursorTo(0);
    WORD children = CursorU16();
    CursorSkip(2u * children);
    for (unsigned i = 0; i < children && CursorRemaining() >= 2; ++i)
        PrintU16("Tag data = 0x%04X");
}
}

void DumpFilenamePacket(const PacketEntry& entry, unsigned)
{
    DumpChildTags(entry);
    PrintWideString("Filename: ");
}

void DumpLongFilenamePacket(const PacketEntry& entry, unsigned)
{
    DumpChildTags(entry);
    bool longName = CursorU16() == 1;
    EmitLine(g_hDetailList, longName ? "Long Filename" : "Unknown Type");
    PrintU16("Parent Packet = 0x%04X");
    PrintU16("Parent Type = 0x%04X");
    CursorSkip(4);
    PrintWideString("Parent Name: ");
    PrintWideString(longName ? "Long Filename: " : "Unknown: ");
}
