#include "packet_dumpers.h"

namespace {
// Indexed by packet type 0x00-0x7F; types 0x80 and above take the hex fallback.
const PacketDumper g_packetDumpers[128] = {};
}

PacketDumper FindPacketDumper(BYTE type)
{
    return type < 0x80 ? g_packetDumpers[type] : nullptr;
}
