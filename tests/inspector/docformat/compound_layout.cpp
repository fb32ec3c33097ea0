/*
 * Reads the header, allocation table and directory of a compound file and answers where each part
 * lies in bytes. The constructor collects the table sectors first, because every chain is followed
 * through them, then the directory and small-stream table chains, and last the entries. Sector
 * numbers are checked against the sector count, so markers and wild numbers end a chain. The put
 * functions are separate and change whatever bytes they are given.
 */
#include "compound_layout.h"

namespace compound {
namespace {
constexpr size_t HEADER_TABLE_SECTORS = 109;
}

uint32_t U32At(const Bytes& bytes, size_t at)
{
    if (at + 4 > bytes.size())
        return FREE_SECTOR;
    // The top byte is widened before its shift, since a byte of 0x80 or more would otherwise reach
    // the sign bit of an int.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

void PutU8(Bytes& bytes, size_t at, unsigned value)
{
    if (at < bytes.size())
        bytes[at] = static_cast<unsigned char>(value);
}

void PutU16(Bytes& bytes, size_t at, unsigned value)
{
    // Each byte is checked by itself, so a value across the end is written as far as it fits.
    for (size_t i = 0; i < 2; ++i)
        PutU8(bytes, at + i, value >> (8 * i));
}

void PutU32(Bytes& bytes, size_t at, uint32_t value)
{
    for (size_t i = 0; i < 4; ++i)
        PutU8(bytes, at + i, value >> (8 * i));
}

Layout::Layout(const Bytes& file) : m_file(file)
{
    // The division drops a partial last sector; a sector number below this count therefore has all
    // its 512 bytes in the file.
    m_sectorCount = file.size() > HEADER_SIZE ? (file.size() - HEADER_SIZE) / SECTOR_SIZE : 0;
    for (size_t i = 0; i < HEADER_TABLE_SECTORS; ++i) {
        uint32_t sector = U32At(file, HEADER_INDEX_AT + 4 * i);
        if (sector < m_sectorCount)
            m_tableSectors.push_back(sector);
    }
    m_directorySectors = Chain(U32At(file, FIRST_DIRECTORY_SECTOR_AT));
    m_miniTableSectors = Chain(U32At(file, FIRST_MINI_TABLE_SECTOR_AT));
    for (uint32_t sector : m_directorySectors) {
        for (size_t entry = 0; entry < SECTOR_SIZE / ENTRY_SIZE; ++entry) {
            size_t at = SectorOffset(sector) + entry * ENTRY_SIZE;
            // Type 0 marks an unused slot.
            if (file[at + TYPE_AT] != 0)
                m_entries.push_back(at);
        }
    }
}

size_t Layout::TableEntryAt(uint32_t sector) const
{
    const size_t perSector = SECTOR_SIZE / 4;
    size_t table = sector / perSector;
    // A table sector holds 128 entries: sector 130 is entry 2 of the second one, 8 bytes in. The 0
    // for none is free to use because the header lies there.
    return table < m_tableSectors.size() ? SectorOffset(m_tableSectors[table]) + 4 * (sector % perSector) : 0;
}

uint32_t Layout::Next(uint32_t sector) const
{
    size_t at = TableEntryAt(sector);
    return at != 0 ? U32At(m_file, at) : END_OF_CHAIN;
}

std::vector<uint32_t> Layout::Chain(uint32_t start) const
{
    std::vector<uint32_t> chain;
    std::vector<bool> passed(m_sectorCount, false);
    // A chain 5, 6, 5 gives 5 and 6, then stops at the sector already passed.
    for (uint32_t sector = start; sector < m_sectorCount && !passed[sector]; sector = Next(sector)) {
        passed[sector] = true;
        chain.push_back(sector);
    }
    return chain;
}

std::vector<uint32_t> Layout::UsedSectors() const
{
    std::vector<uint32_t> used;
    for (uint32_t sector = 0; sector < m_sectorCount; ++sector) {
        uint32_t next = Next(sector);
        // END_OF_CHAIN is let through, as the last sector of a chain is in use too.
        if (next != FREE_SECTOR && next != TABLE_SECTOR && next != INDEX_SECTOR)
            used.push_back(sector);
    }
    return used;
}

size_t Layout::EntryNamed(const std::string& name) const
{
    for (size_t at : m_entries) {
        std::string entryName;
        // Only the low byte of each 16-bit unit is compared, which is enough for the plain ASCII
        // names of the tests.
        for (size_t i = 0; i < 32 && m_file[at + 2 * i] != 0; ++i)
            entryName += static_cast<char>(m_file[at + 2 * i]);
        if (entryName == name)
            return at;
    }
    return 0;
}

uint32_t Layout::EntryId(size_t entryAt) const
{
    const size_t perSector = SECTOR_SIZE / ENTRY_SIZE;
    for (size_t i = 0; i < m_directorySectors.size(); ++i) {
        size_t start = SectorOffset(m_directorySectors[i]);
        // Numbers follow the directory's chain, not the file: with the directory at 0x400, the
        // entry at 0x480 is number 1, and the chain's second sector starts at 4.
        if (entryAt >= start && entryAt < start + SECTOR_SIZE)
            return static_cast<uint32_t>(i * perSector + (entryAt - start) / ENTRY_SIZE);
    }
    return NO_ENTRY;
}
}  // namespace compound
