/*
 * Runs the structure check over a small compound file built in memory, once intact and once for
 * each damage in a table, and expects each damage to be refused. A damage finds its target through
 * a Layout of the intact bytes and writes into a separate copy. A second test pins the limit from
 * the other side: a name that just fits its field has to pass.
 */
#include "inspector/seam/compound_check.h"

#include "tests/inspector/fixtures/area_bytes.h"
#include "compound_check_runs.h"
#include "compound_image.h"
#include "compound_layout.h"

#include <gtest/gtest.h>

namespace {
using namespace compound;

// The root entry: the first of the directory, which starts in sector 1.
constexpr size_t ROOT_AT = 0x400;

// The picture's 5000 bytes lie past the 4096-byte cutoff and fill ten 512-byte sectors, so both
// kinds of stream have a chain to damage.
Bytes Image()
{
    DocumentBuilder document;
    // Long enough for a chain of three small sectors.
    document.documentArea = Area("A letter of a few words, long enough that the main stream takes more than one of "
                                 "the small streams' sectors.");
    return CompoundImage(document.build(), Bytes(5000, 0x50));
}

// The sector after the first of the chain from the entry's start.
uint32_t Second(const Layout& layout, size_t entry, const Bytes& file)
{
    std::vector<uint32_t> chain = layout.Chain(U32At(file, entry + START_SECTOR_AT));
    // With no second sector the test fails here, and the 0 returned only keeps the caller from
    // indexing past the chain.
    EXPECT_GE(chain.size(), 2u);
    return chain.size() >= 2 ? chain[1] : 0;
}

TEST(CompoundStructure, ChainsAndTreesTheStorageFunctionsCannotFinishAreRefused)
{
    const Damage damages[] = {
        {"a storage whose child is the root",
         [](Bytes& f, const Layout& l) { PutU32(f, Entry(l, "Brindle_OBJECTS") + CHILD_AT, 0); }},
        {"an entry that is its own sibling",
         [](Bytes& f, const Layout& l) {
             size_t main = Entry(l, "Brindle_MAIN");
             PutU32(f, main + LEFT_AT, l.EntryId(main));
         }},
        {"a right sibling leading back to the entry it hangs from",
         [](Bytes& f, const Layout& l) {
             // Brindle_MAIN hangs to the left of Brindle_OBJECTS, so this link closes a loop of
             // two entries: 1 to 2 and back to 1.
             size_t objects = Entry(l, "Brindle_OBJECTS");
             PutU32(f, Entry(l, "Brindle_MAIN") + RIGHT_AT, l.EntryId(objects));
         }},
        {"the directory's chain back to its start",
         [](Bytes& f, const Layout& l) {
             // The image's directory is sector 1 alone, so its last sector is also its first and
             // the table entry for 1 becomes 1.
             uint32_t first = U32At(f, FIRST_DIRECTORY_SECTOR_AT);
             PutU32(f, l.TableEntryAt(l.Chain(first).back()), first);
         }},
        {"the small-stream table's chain back to itself",
         [](Bytes& f, const Layout& l) {
             uint32_t first = U32At(f, FIRST_MINI_TABLE_SECTOR_AT);
             PutU32(f, l.TableEntryAt(first), first);
         }},
        {"a stream's chain back to its start",
         [](Bytes& f, const Layout& l) {
             // A loop of two sectors rather than one: the second sector of the picture leads back
             // to the first.
             size_t picture = Entry(l, "Picture");
             PutU32(f, l.TableEntryAt(Second(l, picture, f)), U32At(f, picture + START_SECTOR_AT));
         }},
        {"a small stream's chain back to itself",
         [](Bytes& f, const Layout& l) {
             uint32_t start = U32At(f, Entry(l, "Brindle_MAIN") + START_SECTOR_AT);
             PutU32(f, Layout::SectorOffset(l.miniTableSectors().front()) + 4 * start, start);
         }},
        {"a stream claiming more than its chain holds",
         [](Bytes& f, const Layout& l) { PutU32(f, Entry(l, "Brindle_MAIN") + SIZE_AT, 0xFFFFFFFF); }},
        {"a small stream past the small streams' part of the file",
         [](Bytes& f, const Layout& l) {
             size_t main = Entry(l, "Brindle_MAIN");
             // 60 bytes need just one small sector, so the size agrees with the one-sector chain
             // made below and only its place is wrong.
             PutU32(f, main + SIZE_AT, 60);
             // The first small sector past the root's size.
             uint32_t past = U32At(f, ROOT_AT + SIZE_AT) / 64;
             // With a root size of 192 the small sectors are 0 to 2, and this gives 3.
             PutU32(f, main + START_SECTOR_AT, past);
             PutU32(f, Layout::SectorOffset(l.miniTableSectors().front()) + 4 * past, END_OF_CHAIN);
         }},
        {"a stream's sector past the file's end",
         [](Bytes& f, const Layout& l) {
             size_t picture = Entry(l, "Picture");
             PutU32(f, picture + SIZE_AT, 512);
             PutU32(f, picture + START_SECTOR_AT, static_cast<uint32_t>(l.sectorCount()));
         }},
        {"the file ending inside its directory",
         [](Bytes& f, const Layout&) {
             // The directory starts at 1024, so the file ends at 1124, before even the first
             // 128-byte entry is whole.
             f.resize(Layout::SectorOffset(U32At(f, FIRST_DIRECTORY_SECTOR_AT)) + 100);
         }},
        {"an allocation table sector past the file's end",
         [](Bytes& f, const Layout& l) { PutU32(f, HEADER_INDEX_AT, static_cast<uint32_t>(l.sectorCount() + 5)); }},
        {"more allocation table sectors than the file holds",
         [](Bytes& f, const Layout&) { PutU32(f, TABLE_SECTOR_COUNT_AT, 0x7FFFFFFF); }},
        {"a name filling its field without an end",
         [](Bytes& f, const Layout& l) {
             // All 32 units are written, the terminator's included; the length field keeps its old
             // value.
             size_t objects = Entry(l, "Brindle_OBJECTS");
             for (size_t unit = 0; unit < 32; ++unit)
                 PutU16(f, objects + 2 * unit, 'A' + unit % 26);
         }},
        {"sectors of an unknown size", [](Bytes& f, const Layout&) { PutU16(f, SECTOR_SHIFT_AT, 7); }},
    };
    const Bytes intact = Image();
    // If the intact image were refused, the refusals below would prove nothing, so the test stops
    // here.
    ASSERT_TRUE(Sound(intact));
    for (const Damage& damage : damages) {
        Bytes file = intact;
        // Layout keeps a reference to the bytes it is given; built on the intact image, it does
        // not change while the damage is written.
        damage.apply(file, Layout(intact));
        EXPECT_FALSE(Sound(file)) << damage.what;
    }
}

// The longest name a field holds, its end in the last unit, is no damage.
TEST(CompoundStructure, ANameEndingInItsLastUnitIsSound)
{
    Bytes file = Image();
    size_t objects = Entry(Layout(file), "Brindle_OBJECTS");
    for (size_t unit = 0; unit < 31; ++unit)
        PutU16(file, objects + 2 * unit, 'A' + unit % 26);
    PutU16(file, objects + 2 * 31, 0);
    // The length counts bytes with the terminator: 31 letters and the end make 32 units, or 64
    // bytes.
    PutU16(file, objects + NAME_LENGTH_AT, 64);
    EXPECT_TRUE(Sound(file));
}

}
