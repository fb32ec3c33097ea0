/*
 * Fills the header, packet and detail lists through the decoder, emptying each before its refill.
 * The lists outlive a single input, and ShowPacket can be called alone once VisitPrefixPage has
 * listed the packets.
 */
#include "file_pages.h"

#include "fuzz_input.h"

#include "inspector/docformat/document_open.h"
#include "inspector/docformat/dump_sinks.h"
#include "inspector/docformat/packet_list.h"

namespace {
HostList g_info, g_packets, g_packetDetails;
}

void VisitInfoPage(DocFile* doc)
{
    ListHeaderFields(doc, AsListHandle(EmptiedList(g_info)));
}

void VisitPrefixPage(DocFile* doc, DumpMode listMode)
{
    ListPackets(doc, AsListHandle(EmptiedList(g_packets)), listMode);
    for (size_t line : SampledLines(g_packets.lines.size())) {
        ShowPacket(doc, static_cast<int>(line), listMode);
        ShowPacket(doc, static_cast<int>(line), OtherMode(listMode));
    }
}

size_t ListedPackets()
{
    return g_packets.lines.size();
}

void ShowPacket(DocFile* doc, int id, DumpMode mode)
{
    // The global detail list and the argument below must name the same list.
    g_hDetailList = AsListHandle(EmptiedList(g_packetDetails));
    ShowPacketDetails(doc, g_hDetailList, id, mode);
}
