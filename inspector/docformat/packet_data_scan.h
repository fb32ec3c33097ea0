#pragma once
// Reading a packet's data for its hex view and counting the references in it.
#include "packet_counts.h"
#include "packet_index.h"

// 1 when the buffer could not be allocated, else 0. list and tally may be NULL.
WORD ScanPacketData(DocFile* doc, const PacketEntry& entry, HWND list, PacketCounts* tally);
// Steps code by code through one text block, counting prefix ids and checking function ends.
void ScanTextBlock(DWORD length, const BYTE* block, HWND list, PacketCounts* tally);
