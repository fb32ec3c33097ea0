#include "corruption_recount.h"

#include "corruption_state.h"
#include "decoder_state.h"
#include "document_walker.h"
#include "packet_data_scan.h"
#include "packet_list.h"

#include <cstdio>
#include <cstdlib>

namespace {
struct PrefixArea
{
    DWORD liveBytes;     // the index and every live packet
    DWORD deletedBytes;
    unsigned deletedPackets;
};

// Pass 1: packets that count a use of their own, the references inside them,
// and the bytes the prefix area holds.
PrefixArea CountPrefixArea(DocFile* doc, WORD count, PacketCounts& tally)
{
    PrefixArea area = {static_cast<DWORD>(g_indexHeader.marker == 2 ? g_indexHeader.count : 0) * 14, 0, 0};
    for (unsigned id = 1; id < count; ++id) {
        const PacketEntry& entry = g_index[id - 1];
        if (entry.flags & PKT_MIN_USE) {
            CountReference(&tally, id, false);
            ScanPacketData(doc, entry, nullptr, &tally);
        }
        if (entry.type == 0 && entry.size != 0) {
            ++area.deletedPackets;
            area.deletedBytes += entry.size;
        } else {
            area.liveBytes += entry.size;
        }
    }
    return area;
}

void ReportLayout(HWND list, const PrefixArea& area)
{
    char line[120];
    if (area.deletedBytes != 0) {
        std::snprintf(line, sizeof line, "%8X - in %u deleted packets", static_cast<unsigned>(area.deletedBytes),
                      area.deletedPackets);
        AddLineOrFallback(list, line);
    }
    DWORD indexOffset = g_header.indexOffset > 16 ? g_header.indexOffset : 16;
    unsigned long long end = 0ull + indexOffset + area.liveBytes + area.deletedBytes;
    if (end < g_header.docOffset) {
        std::snprintf(line, sizeof line, "%8X - Extra bytes in prefix area",
                      static_cast<unsigned>(g_header.docOffset - end));
        AddLineOrFallback(list, line);
    } else if (end > g_header.docOffset) {
        std::snprintf(line, sizeof line, "%8X - ERROR Prefix Data Overlap.",
                      static_cast<unsigned>(end - g_header.docOffset));
        AddLineOrFallback(list, line);
    }
}
}

void CheckDocumentCorruption(DocFile* doc, HWND list)
{
    WORD read = ReadIndex(doc, list);
    if (read == 1)
        return;
    // A document without an index is recounted as one without packets.
    WORD count = read == 0x10 ? 0 : IndexCount();

    PacketCounts tally = {static_cast<PacketCount*>(std::calloc(count > 0 ? count : 1, sizeof(PacketCount))), count};
    if (tally.counts == nullptr) {
        FreeIndex();
        EmitLine(list, "Not enough memory to allocate buffer");
        return;
    }
    g_hCorruptionList = list;
    g_hDetailList = nullptr;
    g_documentCorrupt = 0;

    ReportLayout(list, CountPrefixArea(doc, count, tally));
    // Pass 2: every packet dumped quietly; only the dumpers' error lines reach the page.
    DumpPacketList(doc, nullptr, -1, TRUE, DUMP_FORMATTED);
    // Pass 3: the references of the document area. An area whose framing
    // breaks leaves references uncounted: the verdict cannot be "OK" then.
    if (WalkDocumentArea(doc, nullptr, 0, DUMP_FORMATTED, FILTER_ALL.mask1, FILTER_ALL.mask2, &tally) != 0)
        g_documentCorrupt = 1;
    ComparePacketCounts(list, tally);

    std::free(tally.counts);
    g_hCorruptionList = nullptr;
}

void ComparePacketCounts(HWND list, const PacketCounts& tally)
{
    char line[160];
    char name[PACKET_TYPE_NAME_SIZE];
    for (unsigned id = 1; id < tally.count; ++id) {
        const PacketEntry& entry = g_index[id - 1];
        const PacketCount& counted = tally.counts[id];
        GetPacketTypeName(name, entry.type);
        if (entry.useCount != counted.use || entry.hiddenCount != counted.hidden) {
            std::snprintf(line, sizeof line,
                          "Prefix ID#%04x Use Packet=%u, Calc=%u Hidden Packet=%u, Calc=%u. Type (%s)", id,
                          entry.useCount, counted.use, entry.hiddenCount, counted.hidden, name);
            AddLineDataOrFallback(list, line, id | LINE_LINK);
            g_documentCorrupt = 1;
        }
        if ((entry.flags & PKT_MAX1) && entry.useCount > 1) {
            std::snprintf(line, sizeof line,
                          "MAX1 error. Prefix ID#%04x  Use=%u, Calc=%u  Hidden=%u, Calc=%u. Type (%s)", id,
                          entry.useCount, counted.use, entry.hiddenCount, counted.hidden, name);
            AddLineDataOrFallback(list, line, id | LINE_LINK);
            g_documentCorrupt = 1;
        }
    }
    AddLineOrFallback(list, g_documentCorrupt ? "Document CORRUPT" : "Document is OK");
}
