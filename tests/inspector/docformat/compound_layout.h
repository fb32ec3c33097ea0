#pragma once
// Where a compound file's parts lie, as its header and tables state them:
// the sectors of its allocation table, the chains they hold, its directory
// entries and its small-stream table. For tests that damage such files part
// by part. The files the tests write have 512-byte sectors.
#include "tests/inspector/fixtures/doc_builder.h"

#include <string>
#include <vector>

namespace compound {
constexpr size_t HEADER_SIZE = 512;
constexpr size_t SECTOR_SIZE = 512;
constexpr size_t ENTRY_SIZE = 128;
constexpr uint32_t END_OF_CHAIN = 0xFFFFFFFE;
constexpr uint32_t FREE_SECTOR = 0xFFFFFFFF;
constexpr uint32_t TABLE_SECTOR = 0xFFFFFFFD;
constexpr uint32_t INDEX_SECTOR = 0xFFFFFFFC;
constexpr uint32_t NO_ENTRY = 0xFFFFFFFF;

// Header fields, by offset.
constexpr size_t MAJOR_VERSION_AT = 0x1A;
constexpr size_t BYTE_ORDER_AT = 0x1C;
constexpr size_t SECTOR_SHIFT_AT = 0x1E;
constexpr size_t MINI_SECTOR_SHIFT_AT = 0x20;
constexpr size_t TABLE_SECTOR_COUNT_AT = 0x2C;
constexpr size_t FIRST_DIRECTORY_SECTOR_AT = 0x30;
constexpr size_t MINI_STREAM_CUTOFF_AT = 0x38;
constexpr size_t FIRST_MINI_TABLE_SECTOR_AT = 0x3C;
constexpr size_t MINI_TABLE_SECTOR_COUNT_AT = 0x40;
constexpr size_t FIRST_INDEX_SECTOR_AT = 0x44;
constexpr size_t INDEX_SECTOR_COUNT_AT = 0x48;
constexpr size_t HEADER_INDEX_AT = 0x4C;

// Directory entry fields, by offset in the entry.
constexpr size_t NAME_LENGTH_AT = 64;
constexpr size_t TYPE_AT = 66;
constexpr size_t COLOUR_AT = 67;
constexpr size_t LEFT_AT = 68;
constexpr size_t RIGHT_AT = 72;
constexpr size_t CHILD_AT = 76;
constexpr size_t START_SECTOR_AT = 116;
constexpr size_t SIZE_AT = 120;

// Little-endian values; outside the bytes a read gives FREE_SECTOR and a
// write does nothing.
uint32_t U32At(const Bytes& bytes, size_t at);
void PutU8(Bytes& bytes, size_t at, unsigned value);
void PutU16(Bytes& bytes, size_t at, unsigned value);
void PutU32(Bytes& bytes, size_t at, uint32_t value);

class Layout
{
public:
    explicit Layout(const Bytes& file);

    static size_t SectorOffset(uint32_t sector) { return HEADER_SIZE + sector * SECTOR_SIZE; }
    size_t sectorCount() const { return m_sectorCount; }

    // Where sector's entry of the allocation table lies; 0 for none.
    size_t TableEntryAt(uint32_t sector) const;
    // The chain from start, as far as it stays in the file without meeting itself.
    std::vector<uint32_t> Chain(uint32_t start) const;
    // The sectors some chain uses: their entries are neither free nor the tables' own.
    std::vector<uint32_t> UsedSectors() const;

    const std::vector<uint32_t>& miniTableSectors() const { return m_miniTableSectors; }
    // File offsets of the directory entries in use.
    const std::vector<size_t>& entries() const { return m_entries; }
    // The file offset of the entry with that name, 0 for none; and its number.
    size_t EntryNamed(const std::string& name) const;
    uint32_t EntryId(size_t entryAt) const;

private:
    uint32_t Next(uint32_t sector) const;

    const Bytes& m_file;
    size_t m_sectorCount;
    std::vector<uint32_t> m_tableSectors;
    std::vector<uint32_t> m_directorySectors;
    std::vector<uint32_t> m_miniTableSectors;
    std::vector<size_t> m_entries;
};
}  // namespace compound
