#include "inspector/seam/compound_check.h"

#include <vector>

namespace {
constexpr uint32_t HEADER_BYTES = 512;
constexpr uint32_t ENTRY_BYTES = 128;
constexpr uint32_t MINI_SECTOR_BYTES = 64;
constexpr uint32_t NAME_UNITS = 32;
constexpr uint64_t MINI_STREAM_CUTOFF = 4096;
constexpr uint32_t HEADER_TABLE_SECTORS = 109;
// Sector numbers from here on mark a chain's end or a table's own sectors.
constexpr uint32_t FIRST_MARKER = 0xFFFFFFFA;
constexpr uint32_t NO_ENTRY = 0xFFFFFFFF;

// Header fields, by offset.
constexpr uint32_t SECTOR_SHIFT_AT = 0x1E;
constexpr uint32_t TABLE_SECTOR_COUNT_AT = 0x2C;
constexpr uint32_t FIRST_DIRECTORY_SECTOR_AT = 0x30;
constexpr uint32_t FIRST_MINI_TABLE_SECTOR_AT = 0x3C;
constexpr uint32_t FIRST_TABLE_INDEX_SECTOR_AT = 0x44;
constexpr uint32_t TABLE_INDEX_SECTOR_COUNT_AT = 0x48;
constexpr uint32_t HEADER_TABLE_INDEX_AT = 0x4C;

// Directory entry fields, by offset in the entry.
constexpr uint32_t TYPE_AT = 66;
constexpr uint32_t LEFT_AT = 68;
constexpr uint32_t RIGHT_AT = 72;
constexpr uint32_t CHILD_AT = 76;
constexpr uint32_t START_SECTOR_AT = 116;
constexpr uint32_t SIZE_AT = 120;
constexpr uint8_t STREAM = 2;

using Bytes = std::vector<uint8_t>;

uint32_t U32At(const uint8_t* bytes)
{
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

uint64_t U64At(const uint8_t* bytes)
{
    return U32At(bytes) | static_cast<uint64_t>(U32At(bytes + 4)) << 32;
}

// A table of next-sector numbers, and the walks along its chains. Each walk
// stamps the sectors it passes, so meeting one again costs no search.
class ChainTable
{
public:
    void Append(const uint8_t* sector, uint32_t bytes)
    {
        for (uint32_t at = 0; at + 4 <= bytes; at += 4)
            m_next.push_back(U32At(sector + at));
        m_stamps.resize(m_next.size(), 0);
    }

    // Follows the chain from start for at most steps sectors; its sectors in
    // order. False when it meets a sector it passed.
    bool Walk(uint32_t start, uint64_t steps, std::vector<uint32_t>* sectors = nullptr)
    {
        ++m_walk;
        uint32_t sector = start;
        for (uint64_t step = 0; step < steps && sector < m_next.size(); ++step) {
            if (m_stamps[sector] == m_walk)
                return false;
            m_stamps[sector] = m_walk;
            if (sectors != nullptr)
                sectors->push_back(sector);
            sector = m_next[sector];
        }
        return true;
    }

private:
    std::vector<uint32_t> m_next;
    std::vector<uint32_t> m_stamps;
    uint32_t m_walk = 0;
};

class StructureCheck
{
public:
    StructureCheck(uint64_t fileSize, const CompoundReader& read) : m_fileSize(fileSize), m_read(read) {}

    bool Run()
    {
        Bytes header(HEADER_BYTES);
        if (m_fileSize < HEADER_BYTES || !m_read(0, header.data(), HEADER_BYTES))
            return false;
        uint16_t shift = static_cast<uint16_t>(header[SECTOR_SHIFT_AT] | header[SECTOR_SHIFT_AT + 1] << 8);
        if (shift != 9 && shift != 12)
            return false;
        m_sectorBytes = 1u << shift;
        m_sectors = m_fileSize / m_sectorBytes > 0 ? m_fileSize / m_sectorBytes - 1 : 0;
        return ReadTable(header.data()) && ReadDirectory(header.data()) && ReadMiniTable(header.data()) &&
               CheckTree() && CheckStreams();
    }

private:
    // The whole sector, which must lie inside the file.
    bool ReadSector(uint32_t sector, Bytes& into)
    {
        uint64_t offset = (static_cast<uint64_t>(sector) + 1) * m_sectorBytes;
        if (sector >= FIRST_MARKER || offset + m_sectorBytes > m_fileSize)
            return false;
        size_t at = into.size();
        into.resize(at + m_sectorBytes);
        return m_read(offset, into.data() + at, m_sectorBytes);
    }

    // The sectors of the allocation table, from the header's list and the
    // index sectors that continue it.
    bool ReadTable(const uint8_t* header)
    {
        uint32_t tableSectors = U32At(header + TABLE_SECTOR_COUNT_AT);
        uint32_t indexSectors = U32At(header + TABLE_INDEX_SECTOR_COUNT_AT);
        // Counts the file cannot hold: no list is built that long.
        if (tableSectors > m_sectors || indexSectors > m_sectors)
            return false;
        std::vector<uint32_t> where;
        for (uint32_t i = 0; i < HEADER_TABLE_SECTORS && where.size() < tableSectors; ++i)
            where.push_back(U32At(header + HEADER_TABLE_INDEX_AT + 4 * i));
        uint32_t indexSector = U32At(header + FIRST_TABLE_INDEX_SECTOR_AT);
        const uint32_t perIndexSector = m_sectorBytes / 4 - 1;
        for (uint32_t i = 0; i < indexSectors && where.size() < tableSectors; ++i) {
            Bytes index;
            if (!ReadSector(indexSector, index))
                return false;
            for (uint32_t k = 0; k < perIndexSector && where.size() < tableSectors; ++k)
                where.push_back(U32At(index.data() + 4 * k));
            indexSector = U32At(index.data() + 4 * perIndexSector);
        }
        if (where.size() < tableSectors)
            return false;
        for (uint32_t sector : where) {
            Bytes table;
            if (!ReadSector(sector, table))
                return false;
            m_table.Append(table.data(), m_sectorBytes);
        }
        return true;
    }

    // A table's own chain is followed to its end: it must not meet itself,
    // and each of its sectors must be in the file.
    bool ReadChain(uint32_t start, Bytes& into)
    {
        std::vector<uint32_t> sectors;
        if (!m_table.Walk(start, UINT64_MAX, &sectors))
            return false;
        for (uint32_t sector : sectors) {
            if (!ReadSector(sector, into))
                return false;
        }
        return true;
    }

    bool ReadDirectory(const uint8_t* header)
    {
        if (!ReadChain(U32At(header + FIRST_DIRECTORY_SECTOR_AT), m_directory))
            return false;
        m_entries = static_cast<uint32_t>(m_directory.size() / ENTRY_BYTES);
        return m_entries > 0;
    }

    bool ReadMiniTable(const uint8_t* header)
    {
        Bytes miniTable;
        if (!ReadChain(U32At(header + FIRST_MINI_TABLE_SECTOR_AT), miniTable))
            return false;
        m_miniTable.Append(miniTable.data(), static_cast<uint32_t>(miniTable.size()));
        return true;
    }

    const uint8_t* Entry(uint32_t id) const { return m_directory.data() + static_cast<size_t>(id) * ENTRY_BYTES; }

    // The name ends inside its field: the storage functions read one that
    // does not on into memory that is not its own, whose bytes differ from
    // run to run, and then name and look up elements by them.
    bool NameEnds(uint32_t id) const
    {
        const uint8_t* name = Entry(id);
        for (uint32_t unit = 0; unit < NAME_UNITS; ++unit) {
            if (name[2 * unit] == 0 && name[2 * unit + 1] == 0)
                return true;
        }
        return false;
    }

    // From the root, along every left, right and child link: no entry is
    // reached twice, and each one's name ends. Links to no entry end there.
    bool CheckTree()
    {
        std::vector<bool> reached(m_entries, false);
        std::vector<uint32_t> pending = {0};
        while (!pending.empty()) {
            uint32_t id = pending.back();
            pending.pop_back();
            if (id == NO_ENTRY || id >= m_entries)
                continue;
            if (reached[id] || !NameEnds(id))
                return false;
            reached[id] = true;
            m_treeEntries.push_back(id);
            for (uint32_t link : {LEFT_AT, RIGHT_AT, CHILD_AT})
                pending.push_back(U32At(Entry(id) + link));
        }
        return true;
    }

    static uint64_t UnitsFor(uint64_t size, uint32_t unit) { return size / unit + (size % unit != 0 ? 1 : 0); }

    // The root's chain holds the small streams: as far as its size reaches it
    // must not meet itself. Each stream's chain must hold the whole stream in
    // distinct sectors that lie in the file (or in the small streams' part of
    // it): the storage functions copy a stream by its stated size and wait
    // for bytes a shorter chain never gives.
    bool CheckStreams()
    {
        const uint8_t* root = Entry(0);
        std::vector<uint32_t> rootSectors;
        uint64_t rootSize = U64At(root + SIZE_AT);
        if (!m_table.Walk(U32At(root + START_SECTOR_AT), UnitsFor(rootSize, m_sectorBytes), &rootSectors))
            return false;
        uint64_t held = static_cast<uint64_t>(rootSectors.size()) * m_sectorBytes;
        const uint64_t miniSectors = (held < rootSize ? held : rootSize) / MINI_SECTOR_BYTES;

        for (uint32_t id : m_treeEntries) {
            const uint8_t* entry = Entry(id);
            if (id == 0 || entry[TYPE_AT] != STREAM)
                continue;
            uint64_t size = U64At(entry + SIZE_AT);
            bool small = size < MINI_STREAM_CUTOFF;
            uint64_t units = UnitsFor(size, small ? MINI_SECTOR_BYTES : m_sectorBytes);
            std::vector<uint32_t> sectors;
            if (!(small ? m_miniTable : m_table).Walk(U32At(entry + START_SECTOR_AT), units, &sectors) ||
                sectors.size() < units)
                return false;
            const uint64_t limit = small ? miniSectors : m_sectors;
            for (uint32_t sector : sectors) {
                if (sector >= limit)
                    return false;
            }
        }
        return true;
    }

    const uint64_t m_fileSize;
    const CompoundReader& m_read;
    uint32_t m_sectorBytes = 0;
    uint64_t m_sectors = 0;  // whole sectors behind the header
    ChainTable m_table;
    ChainTable m_miniTable;
    Bytes m_directory;
    uint32_t m_entries = 0;
    std::vector<uint32_t> m_treeEntries;
};
}

bool CompoundStructureIsSound(uint64_t fileSize, const CompoundReader& read)
{
    return StructureCheck(fileSize, read).Run();
}
