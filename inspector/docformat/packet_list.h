#pragma once
// The Prefix page's packet list and the details of one packet.
#include "decoder_types.h"
#include "packet_index.h"

// One line per index entry ("%2x) %s").
void ListPackets(DocFile* doc, HWND list, DumpMode mode);
// The entry and the data of packet id; writes the data to g_hDetailList.
// A negative id (no selection) shows nothing.
void ShowPacketDetails(DocFile* doc, HWND list, int id, DumpMode mode);

// selector: -1 every entry, n >= 0 only packet id n, -2 none (read the index only).
// An int, so that every id of a 16-bit count can be selected.
// 1 when the index could not be read, else 0.
WORD DumpPacketList(DocFile* doc, HWND list, int selector, BOOL details, DumpMode mode);
void DumpPacketEntry(DocFile* doc, const PacketEntry& entry, unsigned id, HWND list, BOOL details, DumpMode mode);
void DumpPacketFormatted(DocFile* doc, const PacketEntry& entry, unsigned id);

// A blank line, the title, the hex of at most 1024 bytes from the cursor and a
// blank line; the cursor moves on by the whole count.
void DumpTitledHex(LPCSTR title, DWORD count);
void DumpPacketHexFallback(const PacketEntry& entry, unsigned id);
