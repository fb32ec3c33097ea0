#pragma once
// The field-by-field dumpers of packet data, by packet type.
#include "packet_index.h"

// Called with the cursor behind the packet's child list.
typedef void (*PacketDumper)(const PacketEntry& entry, unsigned id);

// The dumper of a packet type, or NULL for the hex fallback.
PacketDumper FindPacketDumper(BYTE type);
