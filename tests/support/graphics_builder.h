#pragma once
// Writes graphics files byte by byte: the 26-byte file header, then records
// whose counts and lengths use the 1-, 3- or 5-byte integer forms. A stream
// of records can be the body of another record (nested images).
#include "doc_builder.h"

#include <cstdint>
#include <optional>
#include <vector>

enum class VarIntForm
{
    Shortest,  // one byte below 0xFF, else the word form, else the long form
    Word,      // 0xFF and a word below 0x8000
    Long,      // 0xFF and two words, the high one first with bit 15 set
};

Bytes VarIntBytes(uint32_t value, VarIntForm form = VarIntForm::Shortest);

struct GfxRecordSpec
{
    BYTE recordClass = 2;
    BYTE type = 0;
    uint32_t associated = 0;
    Bytes body;
    VarIntForm lengthForm = VarIntForm::Shortest;
    // For damaged records: the length to store instead of the body's.
    std::optional<uint32_t> storedLength;
};

class GfxRecordStream
{
public:
    GfxRecordStream& add(const GfxRecordSpec& record);
    GfxRecordStream& rec(BYTE recordClass, BYTE type, uint32_t associated, const Bytes& body);
    // Bytes that are not a record (a cut-off tail, say).
    GfxRecordStream& raw(const Bytes& more);
    // Offset of each record from the stream's start, in order.
    const std::vector<uint32_t>& starts() const { return m_starts; }
    const Bytes& bytes() const { return m_bytes; }

private:
    Bytes m_bytes;
    std::vector<uint32_t> m_starts;
};

// The 10 bytes that follow the prefix header in a graphics file.
struct GfxHeaderExtension
{
    BYTE extensionCount = 0;
    BYTE completeness = 0;
    WORD encryptionBlockOffset = 0;
    uint32_t fileSize = 0;
    WORD encryptionVersion = 0;
};

constexpr uint32_t GFX_HEADER_SIZE = 26;

class GfxFileBuilder
{
public:
    GfxFileBuilder();

    // Header, zero fill up to the first record, records.
    Bytes build() const;
    // File offset of record i of the stream.
    uint32_t recordOffset(size_t i) const;
    uint32_t firstRecord() const;

    PrefixHeader header;  // docOffset 0 means "right after the header"
    GfxHeaderExtension extension;
    GfxRecordStream records;
};
