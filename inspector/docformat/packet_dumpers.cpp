#include "packet_dumpers.h"

#include <array>

namespace {
struct TypeDumper
{
    BYTE type;
    PacketDumper dumper;
};

constexpr TypeDumper DUMPER_ROWS[] = {
    {0x07, DumpFilenamePacket},     {0x0C, DumpFilenamePacket},   {0x0F, DumpFilenamePacket},
    {0x16, DumpFilenamePacket},     {0x17, DumpFilenamePacket},   {0x18, DumpFilenamePacket},
    {0x19, DumpFilenamePacket},     {0x32, DumpFilenamePacket},   {0x33, DumpFilenamePacket},
    {0x40, DumpFilenamePacket},     {0x49, DumpFilenamePacket},   {0x58, DumpFilenamePacket},
    {0x59, DumpFilenamePacket},
    {0x08, DumpTextBlocksPacket},   {0x09, DumpBookmarkPacket},   {0x11, DumpCountersPacket},
    {0x12, DumpDocSummaryPacket},   {0x25, DumpInitialFontPacket}, {0x30, DumpStylePacket},
    {0x3F, DumpLongFilenamePacket}, {0x41, DumpBoxStylePacket},   {0x55, DumpDesiredFontPacket},
};

constexpr std::array<PacketDumper, 128> BuildDumperTable()
{
    std::array<PacketDumper, 128> table = {};
    for (const TypeDumper& row : DUMPER_ROWS)
        table[row.type] = row.dumper;
    return table;
}

// Indexed by packet type 0x00-0x7F; types 0x80 and above take the hex fallback.
constexpr std::array<PacketDumper, 128> g_packetDumpers = BuildDumperTable();
}

PacketDumper FindPacketDumper(BYTE type)
{
    return type < g_packetDumpers.size() ? g_packetDumpers[type] : nullptr;
}
