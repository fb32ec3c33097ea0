#pragma once
// The field-by-field dumpers of packet data, by packet type.
#include "packet_index.h"

// Called with the cursor behind the packet's child list.
typedef void (*PacketDumper)(const PacketEntry& entry, unsigned id);

// The dumper of a packet type, or NULL for the hex fallback.
PacketDumper FindPacketDumper(BYTE type);

void DumpFilenamePacket(const PacketEntry& entry, unsigned id);
void DumpLongFilenamePacket(const PacketEntry& entry, unsigned id);
void DumpTextBlocksPacket(const PacketEntry& entry, unsigned id);
void DumpBookmarkPacket(const PacketEntry& entry, unsigned id);
void DumpCountersPacket(const PacketEntry& entry, unsigned id);
void DumpDocSummaryPacket(const PacketEntry& entry, unsigned id);
void DumpInitialFontPacket(const PacketEntry& entry, unsigned id);
void DumpStylePacket(const PacketEntry& entry, unsigned id);
void DumpDesiredFontPacket(const PacketEntry& entry, unsigned id);
void DumpBoxStylePacket(const PacketEntry& entry, unsigned id);
