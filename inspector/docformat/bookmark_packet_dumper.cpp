#include "packet_dumpers.h"

#include "corruption_state.h"
#include "dump_cursor.h"
#include "dump_sinks.h"
#include "packet_field_printers.h"

#include <cstdio>

namespace {
constexpr unsigned LONGEST_BOOKMARK_NAME = 38;

constexpr FlagName BOOKMARK_FLAGS[] = {
    {4, "Paired, "}, {5, "In Substructure, "}, {6, "Quick, "}, {7, "Deleted "},
};
}

void DumpBookmarkPacket(const PacketEntry&, unsigned id)
{
    PrintU16("Reserved: 0x%04X");
    PrintFlagsLine("Flags: 0x%02X (", CursorU8(), BOOKMARK_FLAGS);
    PrintU8("Reserved: 0x%02X");

    unsigned length = PrintWideString("Bookmark name: ");
    if (length > LONGEST_BOOKMARK_NAME) {
        char line[120];
        std::snprintf(line, sizeof line,
                      "ERROR. Prefix ID 0x%02X. Bookmark name is to long.  Used 0x%02x (%d) LX chars.", id, length,
                      static_cast<int>(length));
        AddLineDataOrFallback(g_hDetailList, line, id | LINE_LINK);
        g_documentCorrupt = 1;
    }
}
