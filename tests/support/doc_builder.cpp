/*
 * Assembles a document in memory from parts that tests can set one by one. ByteWriter appends the
 * values, the packet helpers fill PacketSpecs, and DocumentBuilder::build works out the offsets
 * and joins header, index, packet data and document area. Stored sizes, counts and offsets can be
 * overridden to describe a damaged file, while the bytes themselves are still laid out by their
 * real sizes.
 */
#include "doc_builder.h"

#include <cstring>
#include <utility>

ByteWriter& ByteWriter::u8(unsigned value)
{
    bytes.push_back(static_cast<unsigned char>(value));
    return *this;
}

ByteWriter& ByteWriter::u16(unsigned value)
{
    // Low byte first: 0x1234 is written as 34 12.
    return u8(value & 0xFF).u8((value >> 8) & 0xFF);
}

ByteWriter& ByteWriter::u32(uint32_t value)
{
    return u16(value & 0xFFFF).u16(value >> 16);
}

ByteWriter& ByteWriter::text(const std::string& chars)
{
    bytes.insert(bytes.end(), chars.begin(), chars.end());
    return *this;
}

ByteWriter& ByteWriter::wide(const std::string& chars)
{
    // Read as unsigned, so that a character above 0x7F is not sign-extended: 0xE9 becomes E9 00.
    for (unsigned char c : chars)
        u16(c);
    return u16(0);
}

ByteWriter& ByteWriter::raw(const Bytes& more)
{
    bytes.insert(bytes.end(), more.begin(), more.end());
    return *this;
}

ByteWriter& ByteWriter::fill(size_t count, unsigned char value)
{
    bytes.insert(bytes.end(), count, value);
    return *this;
}

PrefixHeader StandardHeader(BYTE fileType)
{
    PrefixHeader header = {};
    header.magic = PREFIX_MAGIC;
    header.docOffset = 16;
    header.productType = APP_LX;
    header.fileType = fileType;
    header.majorVersion = 2;
    header.minorVersion = 1;
    header.indexOffset = 16;
    return header;
}

Bytes HeaderBytes(const PrefixHeader& header)
{
    Bytes bytes(sizeof header);
    // Copies the structure as it lies in memory, so its packing and byte order are the file's.
    std::memcpy(bytes.data(), &header, sizeof header);
    return bytes;
}

PacketSpec Packet(BYTE type, Bytes data, BYTE flags, WORD useCount)
{
    PacketSpec packet;
    packet.type = type;
    packet.flags = flags;
    packet.useCount = useCount;
    packet.data = std::move(data);
    return packet;
}

PacketSpec CountedPacket(BYTE type, WORD useCount, WORD hiddenCount, BYTE flags, Bytes data)
{
    PacketSpec packet = Packet(type, std::move(data), flags, useCount);
    packet.hiddenCount = hiddenCount;
    return packet;
}

Bytes Letters(size_t count)
{
    Bytes bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<unsigned char>('A' + i % 26));
    return bytes;
}

DocumentBuilder::DocumentBuilder() : header(StandardHeader()) {}

unsigned DocumentBuilder::addPacket(const PacketSpec& packet)
{
    packets.push_back(packet);
    // Ids start at 1 because entry 0 of the index is the index's own header.
    return static_cast<unsigned>(packets.size());
}

Bytes DocumentBuilder::build() const
{
    size_t indexStart = header.indexOffset > 16 ? header.indexOffset : 16;
    // Each entry takes 14 bytes (1 + 1 + 2 + 2 + 4 + 4), as does the leading one. Two packets give
    // 3 * 14 = 42 bytes, so with the index at 16 the data starts at 58.
    size_t indexBytes = withIndex ? 14 * (packets.size() + 1) : 0;
    size_t dataStart = indexStart + indexBytes;

    ByteWriter index;
    if (withIndex) {
        index.u8(indexMarker).u8(indexType).u16(storedIndexCount.value_or(static_cast<WORD>(packets.size() + 1)));
        index.fill(6).u32(0);
    }
    ByteWriter data;
    for (const PacketSpec& packet : packets) {
        uint32_t offset = static_cast<uint32_t>(dataStart + data.size());
        index.u8(packet.flags).u8(packet.type).u16(packet.useCount).u16(packet.hiddenCount);
        index.u32(packet.storedSize.value_or(static_cast<uint32_t>(packet.data.size())));
        index.u32(packet.storedOffset.value_or(offset));
        data.raw(packet.data);
    }

    // Changed in a copy, so build can run again; a docOffset set in the header member is replaced,
    // and storedDocOffset is the way to force one.
    PrefixHeader laidOut = header;
    laidOut.docOffset = storedDocOffset.value_or(
        withIndex ? static_cast<uint32_t>(dataStart + data.size()) : 16u);

    ByteWriter file;
    file.raw(HeaderBytes(laidOut));
    // The subtraction is unsigned, so the header must not be longer than the 16 bytes indexStart
    // has at least.
    file.fill(indexStart - file.size());
    file.raw(index.bytes).raw(data.bytes);
    // Zeros fill the gap up to a docOffset beyond the data. A smaller one moves nothing: the
    // document area still follows the data.
    if (file.size() < laidOut.docOffset)
        file.fill(laidOut.docOffset - file.size());
    file.raw(documentArea);
    return file.bytes;
}
