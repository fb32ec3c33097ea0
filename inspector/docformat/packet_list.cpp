#include "packet_list.h"

#include "decoder_state.h"
#include "dump_cursor.h"
#include "packet_data_scan.h"
#include "packet_dumpers.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr DWORD PACKET_BUFFER_SIZE = 10000;
constexpr DWORD TITLED_HEX_MAX = 1024;

BYTE g_packetBuffer[PACKET_BUFFER_SIZE];

void EmitFormatted(HWND list, const char* format, unsigned value)
{
    char line[120];
    std::snprintf(line, sizeof line, format, value);
    EmitLine(list, line);
}

void DumpFlagsLine(HWND list, BYTE flags)
{
    char line[120];
    std::snprintf(line, sizeof line, "flags=0x%02X ( ", flags);
    if (flags & PKT_HAS_CHILD)
        std::strcat(line, "has child, ");
    if (flags & PKT_MAP_TEXT)
        std::strcat(line, "map text, ");
    if (flags & PKT_MAX1)
        std::strcat(line, "max valid=1, ");
    if (flags & PKT_MIN_USE)
        std::strcat(line, "min use=1 ");
    std::strcat(line, ")");
    EmitLine(list, line);
}

void DumpChildIds()
{
    WORD children = CursorU16();
    EmitFormatted(g_hDetailList, "  # of child ID's: 0x%04X", children);
    for (unsigned i = 0; i < children && CursorRemaining() >= 2; ++i) {
        WORD child = CursorU16();
        char line[120];
        const PacketEntry* target = FindPacket(child);
        if (target != nullptr) {
            char name[PACKET_TYPE_NAME_SIZE];
            GetPacketTypeName(name, target->type);
            std::snprintf(line, sizeof line, "    ID of child %u: 0x%04x (%s)", i, child, name);
        } else {
            std::snprintf(line, sizeof line, "    ID of child %u: 0x%04x", i, child);
        }
        AddLineData(g_hDetailList, line, child | LINE_LINK);
    }
}
}

void ListPackets(DocFile* doc, HWND list, DumpMode mode)
{
    DumpPacketList(doc, list, -1, FALSE, mode);
}

// With no selection (a negative id) there is nothing to show: the selector
// -1 would dump every packet.
void ShowPacketDetails(DocFile* doc, HWND list, int id, DumpMode mode)
{
    if (id >= 0)
        DumpPacketList(doc, list, id, TRUE, mode);
}

WORD DumpPacketList(DocFile* doc, HWND list, int selector, BOOL details, DumpMode mode)
{
    if (ReadIndex(doc, list) != 0)
        return 1;
    if (selector == -1 || selector == 0) {
        PacketEntry header;
        std::memcpy(&header, &g_indexHeader, sizeof header);
        DumpPacketEntry(doc, header, 0, list, details, mode);
    }
    WORD count = IndexCount();
    for (unsigned id = 1; id < count; ++id)
        if (selector == -1 || selector == static_cast<int>(id))
            DumpPacketEntry(doc, *FindPacket(id), id, list, details, mode);
    return 0;
}

void DumpPacketEntry(DocFile* doc, const PacketEntry& entry, unsigned id, HWND list, BOOL details, DumpMode mode)
{
    char name[PACKET_TYPE_NAME_SIZE];
    GetIndexLineName(name, id, entry);
    char line[120];
    if (!details) {
        std::snprintf(line, sizeof line, "%2x) %s", id, name);
        EmitLine(list, line);
        return;
    }

    EmitLine(list, "Header Information");
    if (mode == DUMP_HEX) {
        DumpHexLines(sizeof entry, reinterpret_cast<const BYTE*>(&entry), list, nullptr, nullptr);
        EmitLine(list, " ");
        if (id != 0) {
            EmitLine(list, "Packet Information");
            ScanPacketData(doc, entry, list, nullptr);
        }
        return;
    }

    if (id == 0) {
        std::snprintf(line, sizeof line, "type=0x%02X (%s)", g_indexHeader.type, name);
        EmitLine(list, line);
        EmitFormatted(list, "Total # of packets= 0x%04X", g_indexHeader.count);
        return;
    }
    DumpFlagsLine(list, entry.flags);
    std::snprintf(line, sizeof line, "type=0x%02X (%s)", entry.type, name);
    EmitLine(list, line);
    std::snprintf(line, sizeof line, "use cnt=0x%04X hide cnt=0x%04X", entry.useCount, entry.hiddenCount);
    EmitLine(list, line);
    std::snprintf(line, sizeof line, "size=0x%08X  offset=0x%08X", static_cast<unsigned>(entry.size),
                  static_cast<unsigned>(entry.offset));
    EmitLine(list, line);
    EmitLine(list, " ");
    EmitLine(list, "Packet Information");
    DumpPacketFormatted(doc, entry, id);
}

void DumpPacketFormatted(DocFile* doc, const PacketEntry& entry, unsigned id)
{
    // The cursor ends at the bytes really read: a packet that runs past the
    // end of the file shows what the file holds, never an earlier packet's bytes.
    if (entry.size > PACKET_BUFFER_SIZE) {
        EmitLine(g_hDetailList, "ERROR, packet not displayed, greater that 10K");
        SetCursor(g_packetBuffer, 0, ReadPacketBytes(doc, entry.offset, g_packetBuffer, 256));
        DumpTitledHex("Following is first 256 bytes", 256);
        return;
    }

    SetCursor(g_packetBuffer, 0, ReadPacketBytes(doc, entry.offset, g_packetBuffer, entry.size));

    if (entry.flags & PKT_HAS_CHILD)
        DumpChildIds();
    else
        EmitLine(g_hDetailList, "No Child Packets");
    EmitLine(g_hDetailList, " ");

    PacketDumper dumper = FindPacketDumper(entry.type);
    if (dumper != nullptr)
        dumper(entry, id);
    else
        DumpPacketHexFallback(entry, id);
}

void DumpTitledHex(LPCSTR title, DWORD count)
{
    EmitLine(g_hDetailList, " ");
    EmitLine(g_hDetailList, title);
    DWORD shown = count < TITLED_HEX_MAX ? count : TITLED_HEX_MAX;
    if (shown > CursorRemaining())
        shown = CursorRemaining();
    DumpHexLines(static_cast<WORD>(shown), g_cursor.base + g_cursor.pos, g_hDetailList, nullptr, nullptr);
    EmitLine(g_hDetailList, " ");
    CursorSkip(count);
}

void DumpPacketHexFallback(const PacketEntry& entry, unsigned)
{
    DWORD rest = entry.size > g_cursor.pos ? entry.size - g_cursor.pos : 0;
    DumpTitledHex("<<<No ASCII display, using HEX display>>>", rest);
}
