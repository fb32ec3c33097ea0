#pragma once
// Writes documents byte by byte from named parts: the prefix header, the
// index of prefix packets, the packets' data and the document area.
#include "inspector/docformat/decoder_types.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Appends little-endian values.
class ByteWriter
{
public:
    ByteWriter& u8(unsigned value);
    ByteWriter& u16(unsigned value);
    ByteWriter& u32(uint32_t value);
    ByteWriter& text(const std::string& chars);  // the bytes, no terminator
    ByteWriter& wide(const std::string& chars);  // 16-bit characters and a 0 unit
    ByteWriter& raw(const Bytes& more);
    ByteWriter& fill(size_t count, unsigned char value = 0);
    size_t size() const { return bytes.size(); }
    Bytes bytes;
};

// The prefix header of an accepted file of that type, version 7.0.
PrefixHeader StandardHeader(BYTE fileType = FILETYPE_DOCUMENT);
Bytes HeaderBytes(const PrefixHeader& header);

struct PacketSpec
{
    BYTE flags = 0;
    BYTE type = 0;
    WORD useCount = 0;
    WORD hiddenCount = 0;
    Bytes data;
    // For damaged entries: the size and offset to store instead of the real ones.
    std::optional<uint32_t> storedSize;
    std::optional<uint32_t> storedOffset;
};

// A packet of that type holding the data, stored as used that often.
PacketSpec Packet(BYTE type, Bytes data = {}, BYTE flags = 0, WORD useCount = 0);
// A packet for the recount: stored as used and hidden that often, with four
// bytes of data unless given.
PacketSpec CountedPacket(BYTE type, WORD useCount, WORD hiddenCount = 0, BYTE flags = 0,
                         Bytes data = {'d', 'a', 't', 'a'});

// 'A' to 'Z' and round again: bytes a hex dump shows as themselves.
Bytes Letters(size_t count);

class DocumentBuilder
{
public:
    DocumentBuilder();

    // The id the packet gets: 1 for the first.
    unsigned addPacket(const PacketSpec& packet);
    // Lays the parts out: header, index (at header.indexOffset when above 16,
    // else at 16), packet data, document area; fills in docOffset, sizes and
    // offsets unless overridden.
    Bytes build() const;

    PrefixHeader header;
    bool withIndex = true;
    BYTE indexMarker = 2;
    BYTE indexType = 0;
    std::optional<WORD> storedIndexCount;
    std::optional<uint32_t> storedDocOffset;
    std::vector<PacketSpec> packets;
    Bytes documentArea;
};
