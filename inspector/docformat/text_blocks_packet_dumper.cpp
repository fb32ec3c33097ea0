// General text packets: a map of text blocks, then the blocks as hex.
#include "packet_dumpers.h"

#include "dump_cursor.h"
#include "dump_sinks.h"
#include "packet_field_printers.h"
#include "packet_list.h"

#include <cstdio>
#include <vector>

void DumpTextBlocksPacket(const PacketEntry& entry, unsigned id)
{
    WORD blocks = PrintU16("# of text blocks: 0x%04X");
    DWORD firstOffset = PrintU32("offset to first text block: 0x%08X");
    if (firstOffset > entry.size) {
        char line[120];
        std::snprintf(line, sizeof line, "ERROR. Prefix ID 0x%02X. 1st Text block offset beyond prefix size", id);
        AddLineDataOrFallback(g_hDetailList, line, id | LINE_LINK);
        return;
    }

    // The count comes from the file: only the sizes the packet really holds.
    std::vector<DWORD> sizes;
    for (unsigned i = 0; i < blocks && CursorRemaining() >= 4; ++i)
        sizes.push_back(PrintU32("size of text block : 0x%08X"));
    for (DWORD size : sizes) {
        if (size != 0 && CursorRemaining() == 0)
            break;
        DumpTitledHex("Text Block data:", size);
    }
}
