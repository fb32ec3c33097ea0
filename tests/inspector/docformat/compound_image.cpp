#include "compound_image.h"

#include "compound_layout.h"

#include <string>

using namespace compound;

namespace {
constexpr uint32_t MINI_SECTOR_SIZE = 64;
constexpr unsigned BLACK = 1;
enum EntryType : unsigned
{
    STORAGE = 1,
    STREAM = 2,
    ROOT = 5,
};

uint32_t UnitsFor(size_t size, size_t unit)
{
    return static_cast<uint32_t>((size + unit - 1) / unit);
}

struct EntrySpec
{
    std::string name;
    EntryType type;
    uint32_t left, right, child;
    uint32_t start;
    uint32_t size;
};

Bytes EntryBytes(const EntrySpec& described)
{
    ByteWriter entry;
    for (char c : described.name)
        entry.u16(static_cast<unsigned char>(c));
    entry.fill(64 - entry.size());
    entry.u16(static_cast<unsigned>(2 * (described.name.size() + 1))).u8(described.type).u8(BLACK);
    entry.u32(described.left).u32(described.right).u32(described.child);
    entry.fill(16 + 4 + 8 + 8);  // class id, state bits, creation and modification times
    entry.u32(described.start).u32(described.size).u32(0);
    return entry.bytes;
}

// A table sector: each chain's links, then free entries.
Bytes TableSector(const Bytes& links)
{
    ByteWriter sector;
    sector.raw(links);
    while (sector.size() < SECTOR_SIZE)
        sector.u32(FREE_SECTOR);
    return sector.bytes;
}

// first, first + 1, ... first + count - 1, then the chain's end.
void Chain(ByteWriter& table, uint32_t first, uint32_t count)
{
    for (uint32_t i = 1; i < count; ++i)
        table.u32(first + i);
    table.u32(END_OF_CHAIN);
}

Bytes Padded(Bytes bytes, size_t unit)
{
    bytes.resize(UnitsFor(bytes.size(), unit) * unit, 0);
    return bytes;
}
}

Bytes CompoundImage(const Bytes& document, const Bytes& picture)
{
    const uint32_t miniSectors = UnitsFor(document.size(), MINI_SECTOR_SIZE);
    const uint32_t rootSize = miniSectors * MINI_SECTOR_SIZE;
    // Sectors: 0 the table, 1 the directory, 2 the small-stream table, then
    // the small streams' sectors, then the picture's.
    const uint32_t rootStart = 3;
    const uint32_t rootSectors = UnitsFor(rootSize, SECTOR_SIZE);
    const uint32_t pictureStart = rootStart + rootSectors;
    const uint32_t pictureSectors = UnitsFor(picture.size(), SECTOR_SIZE);

    ByteWriter header;
    header.raw({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}).fill(16);
    header.u16(0x3E).u16(3).u16(0xFFFE).u16(9).u16(6).fill(6);
    header.u32(0).u32(1).u32(1).u32(0).u32(4096).u32(2).u32(1).u32(END_OF_CHAIN).u32(0);
    header.u32(0);
    while (header.size() < HEADER_SIZE)
        header.u32(FREE_SECTOR);

    ByteWriter table;
    table.u32(TABLE_SECTOR).u32(END_OF_CHAIN).u32(END_OF_CHAIN);
    Chain(table, rootStart, rootSectors);
    Chain(table, pictureStart, pictureSectors);
    ByteWriter miniTable;
    Chain(miniTable, 0, miniSectors);

    // The root's children in their tree: the objects storage, the main
    // stream to its left (a shorter name sorts first), the picture inside it.
    ByteWriter directory;
    directory.raw(EntryBytes({"Root Entry", ROOT, NO_ENTRY, NO_ENTRY, 1, rootStart, rootSize}));
    directory.raw(EntryBytes({"Brindle_OBJECTS", STORAGE, 2, NO_ENTRY, 3, 0, 0}));
    directory.raw(EntryBytes({"Brindle_MAIN", STREAM, NO_ENTRY, NO_ENTRY, NO_ENTRY, 0, static_cast<uint32_t>(document.size())}));
    directory.raw(EntryBytes({"Picture", STREAM, NO_ENTRY, NO_ENTRY, NO_ENTRY, pictureStart, static_cast<uint32_t>(picture.size())}));

    ByteWriter file;
    file.raw(header.bytes).raw(TableSector(table.bytes)).raw(directory.bytes).raw(TableSector(miniTable.bytes));
    file.raw(Padded(Padded(document, MINI_SECTOR_SIZE), SECTOR_SIZE)).raw(Padded(picture, SECTOR_SIZE));
    return file.bytes;
}
