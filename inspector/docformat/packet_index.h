#pragma once
// The index of prefix packets of the open document, and the packet-type names.
#include "decoder_types.h"

#pragma pack(push, 1)
struct PacketEntry
{
    BYTE flags;
    BYTE type;           // 0: free or deleted entry
    WORD useCount;
    WORD hiddenCount;
    DWORD size;
    DWORD offset;
};

// Index entry 0.
struct IndexHeader
{
    BYTE marker;         // 2, else the file has no index
    BYTE type;
    WORD count;          // entries including this header
    BYTE unused[6];
    DWORD indexOffset;   // set from the prefix header when read
};
#pragma pack(pop)
static_assert(sizeof(PacketEntry) == 14 && sizeof(IndexHeader) == 14, "14-byte index entries");

constexpr BYTE PKT_HAS_CHILD = 0x01;
constexpr BYTE PKT_MAP_TEXT = 0x02;
constexpr BYTE PKT_MAX1 = 0x04;
constexpr BYTE PKT_MIN_USE = 0x08;

constexpr size_t PACKET_TYPE_NAME_SIZE = 40;

// 0 read; 1 seek or allocation failed; 0x10 no index. Messages go to list.
// After a failure the index is empty (IndexCount() is 0).
WORD ReadIndex(DocFile* doc, HWND list);
// Reads up to count bytes of packet data from the file offset; the bytes
// really read, 0 when the offset cannot be reached.
DWORD ReadPacketBytes(DocFile* doc, DWORD offset, BYTE* buffer, DWORD count);

// Frees the open document's index array.
void FreeIndex();

// The number of index entries, the header included, that the decoders may
// use: the stored count, less the entries the file did not hold.
WORD IndexCount();
// The entry of packet id 1 <= id < IndexCount(), else NULL.
const PacketEntry* FindPacket(unsigned id);

// Copies the type's name (empty when it has none) into name[PACKET_TYPE_NAME_SIZE].
void GetPacketTypeName(char* name, BYTE type);
// The name of an index line: "index information", "deleted packet" or the type's name.
void GetIndexLineName(char* name, unsigned id, const PacketEntry& entry);
