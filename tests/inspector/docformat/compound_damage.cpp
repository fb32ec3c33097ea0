/*
 * Makes a copy of a compound file and does one to three random damages to it, with a text that
 * tells what was done. Each damage picks a kind of target, finds its offset through the Layout of
 * the undamaged original, writes a wrong value into the copy and adds a note. The damages pile up
 * in the same copy, so a later one may meet a file already cut short. All choices come from the
 * caller's generator, so its state decides the result.
 */
#include "compound_damage.h"

#include "compound_layout.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <vector>

namespace {
using namespace compound;

std::string Hex(uint32_t value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%X", value);
    return text;
}

// Holds the copy being damaged and the notes on it. The original is kept by reference, here and
// inside m_layout, so it must outlive the Damager.
class Damager
{
public:
    Damager(const Bytes& original, std::mt19937& random)
        : m_original(original), m_layout(original), m_random(random), m_bytes(original)
    {
    }

    void DamageOnce()
    {
        using Damage = void (Damager::*)();
        // DirectoryEntry stands twice and so comes up in two of eight draws. A kind that finds no
        // target in the file falls back to another.
        static const Damage damages[] = {&Damager::SectorBytes,    &Damager::AllocationEntry, &Damager::MiniAllocationEntry,
                                         &Damager::DirectoryEntry, &Damager::DirectoryEntry,  &Damager::StreamSize,
                                         &Damager::HeaderField,    &Damager::CutShort};
        (this->*damages[Pick(std::size(damages))])();
    }

    DamagedCopy Result() const { return {m_bytes, m_what}; }

private:
    // A number from 0 to count - 1. An empty range also gives 0, so callers that index a list must
    // first see that it is not empty.
    size_t Pick(size_t count) { return count == 0 ? 0 : std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }
    uint32_t AnyWord() { return std::uniform_int_distribution<uint32_t>()(m_random); }

    template <typename T>
    T PickOf(std::initializer_list<T> values)
    {
        // The whole list is evaluated before the choice, so an AnyWord() or Pick() in it draws
        // from the generator even when its value is not taken.
        return *(values.begin() + Pick(values.size()));
    }

    void Note(const std::string& what)
    {
        m_what += (m_what.empty() ? "" : "; ") + what;
    }

    // A sector number to put where one belongs: itself, a neighbour, one
    // beyond the file, the table markers, anything.
    uint32_t HostileSector(uint32_t self)
    {
        const uint32_t count = static_cast<uint32_t>(m_layout.sectorCount());
        switch (Pick(7)) {
        case 0: return self;
        case 1: return self > 0 ? self - 1 : 0;
        // The upper end is count itself, the first sector number past the file.
        case 2: return static_cast<uint32_t>(Pick(count + 1));
        case 3: return count + static_cast<uint32_t>(Pick(4));
        case 4: return PickOf({END_OF_CHAIN, FREE_SECTOR, TABLE_SECTOR, INDEX_SECTOR});
        case 5: return 0x7FFFFFFF;
        default: return AnyWord();
        }
    }

    void SectorBytes()
    {
        uint32_t sector = static_cast<uint32_t>(Pick(m_layout.sectorCount()));
        size_t at = Layout::SectorOffset(sector);
        // A file cut short already has fewer sectors.
        if (m_layout.sectorCount() == 0 || at + SECTOR_SIZE > m_bytes.size())
            return CutShort();
        auto begin = m_bytes.begin() + static_cast<long>(at);
        switch (Pick(4)) {
        case 0: {
            // One to eight writes; two may hit the same byte, so the number noted is the most that
            // changed.
            size_t count = 1 + Pick(8);
            for (size_t i = 0; i < count; ++i)
                PutU8(m_bytes, at + Pick(SECTOR_SIZE), static_cast<unsigned>(Pick(256)));
            Note("sector " + std::to_string(sector) + ": " + std::to_string(count) + " bytes");
            return;
        }
        case 1:
            std::fill(begin, begin + SECTOR_SIZE, 0x00);
            Note("sector " + std::to_string(sector) + " zeroed");
            return;
        case 2:
            std::fill(begin, begin + SECTOR_SIZE, 0xFF);
            Note("sector " + std::to_string(sector) + " all 0xFF");
            return;
        default: {
            uint32_t from = static_cast<uint32_t>(Pick(m_layout.sectorCount()));
            // Taken from the original, which still has the sector when the copy has lost it. When
            // both numbers are the same, this undoes earlier damage to that sector.
            std::copy_n(m_original.begin() + static_cast<long>(Layout::SectorOffset(from)), SECTOR_SIZE, begin);
            Note("sector " + std::to_string(sector) + " a copy of sector " + std::to_string(from));
            return;
        }
        }
    }

    void AllocationEntry()
    {
        std::vector<uint32_t> used = m_layout.UsedSectors();
        if (used.empty())
            return SectorBytes();
        // Only sectors in use are chosen, since a changed entry of a free sector would lie on no
        // chain.
        uint32_t sector = used[Pick(used.size())];
        uint32_t next = HostileSector(sector);
        PutU32(m_bytes, m_layout.TableEntryAt(sector), next);
        Note("table entry of sector " + std::to_string(sector) + " = " + Hex(next));
    }

    void MiniAllocationEntry()
    {
        if (m_layout.miniTableSectors().empty())
            return AllocationEntry();
        size_t at = Layout::SectorOffset(m_layout.miniTableSectors()[Pick(m_layout.miniTableSectors().size())]);
        size_t entry = Pick(SECTOR_SIZE / 4);
        // The entry's own number makes a loop of one and the next number is the usual link of an
        // unbroken chain; the others end the chain, mark it free or send it elsewhere.
        uint32_t next = PickOf({static_cast<uint32_t>(entry), static_cast<uint32_t>(entry + 1), END_OF_CHAIN, FREE_SECTOR,
                                0x7FFFFFFFu, static_cast<uint32_t>(Pick(64))});
        PutU32(m_bytes, at + 4 * entry, next);
        Note("mini table entry " + std::to_string(entry) + " = " + Hex(next));
    }

    // The list must not be empty; DirectoryEntry and StreamSize check that before they call.
    size_t AnyEntry() { return m_layout.entries()[Pick(m_layout.entries().size())]; }

    uint32_t HostileEntryId()
    {
        uint32_t entries = static_cast<uint32_t>(m_layout.entries().size());
        // With four entries in use, numbered 0 to 3, the values 4 and 7 name none, while 0 leads
        // back to the root.
        return PickOf({0u, 1u, static_cast<uint32_t>(Pick(entries)), entries, entries + 3, 0x7FFFFFFFu, NO_ENTRY, AnyWord()});
    }

    void DirectoryEntry()
    {
        if (m_layout.entries().empty())
            return SectorBytes();
        size_t at = AnyEntry();
        std::string entry = "entry at " + Hex(static_cast<uint32_t>(at)) + ": ";
        switch (Pick(7)) {
        case 0: {
            // The length is in bytes with the terminator: 64 fills the field, 66 goes past it, and
            // the odd values cannot be whole 16-bit units.
            unsigned length = PickOf({0u, 1u, 2u, 63u, 64u, 66u, 0xFFFFu});
            PutU16(m_bytes, at + NAME_LENGTH_AT, length);
            return Note(entry + "name length " + std::to_string(length));
        }
        case 1:
            // No terminator, or a control character first.
            if (Pick(2) == 0) {
                for (size_t i = 0; i < 32; ++i)
                    PutU16(m_bytes, at + 2 * i, 'A' + i % 26);
                return Note(entry + "name without an end");
            }
            PutU16(m_bytes, at, 0x05);
            return Note(entry + "name starts with 0x05");
        case 2: {
            // 1, 2 and 5 are storage, stream and root, and 0 marks an entry not in use; the rest
            // do not belong in a document's file.
            unsigned type = PickOf({0u, 1u, 2u, 3u, 4u, 5u, 0xFFu});
            PutU8(m_bytes, at + TYPE_AT, type);
            return Note(entry + "type " + std::to_string(type));
        }
        case 3: {
            unsigned colour = PickOf({0u, 1u, 2u, 0xFFu});
            PutU8(m_bytes, at + COLOUR_AT, colour);
            return Note(entry + "colour " + std::to_string(colour));
        }
        case 4: {
            size_t field = PickOf({LEFT_AT, RIGHT_AT, CHILD_AT});
            uint32_t id = HostileEntryId();
            PutU32(m_bytes, at + field, id);
            return Note(entry + (field == LEFT_AT ? "left" : field == RIGHT_AT ? "right" : "child") + " " + Hex(id));
        }
        case 5: {
            // Read from the copy, so a start sector damaged earlier is the base for the new one.
            uint32_t start = HostileSector(U32At(m_bytes, at + START_SECTOR_AT));
            PutU32(m_bytes, at + START_SECTOR_AT, start);
            return Note(entry + "start sector " + Hex(start));
        }
        default:
            return StreamSize();
        }
    }

    // A stream's size: a little more or less, the mini stream's cutoff on
    // either side, nothing, or more than any file holds.
    void StreamSize()
    {
        if (m_layout.entries().empty())
            return SectorBytes();
        size_t at = AnyEntry();
        uint32_t size = U32At(m_bytes, at + SIZE_AT);
        // A size of 5000 gives 4999, 5001 or 10000 here; a size of 0 wraps to 0xFFFFFFFF. 4095 and
        // 4096 fall on the two sides of the usual small-stream cutoff.
        uint32_t wrong = PickOf({0u, 1u, size - 1, size + 1, size * 2, 4095u, 4096u, 4097u, 0x7FFFFFFFu, 0xFFFFFFFFu, AnyWord()});
        PutU32(m_bytes, at + SIZE_AT, wrong);
        // One time in four the upper half of the 64-bit size is set too, which adds 4 GB to
        // whatever the lower half says.
        bool high = Pick(4) == 0;
        if (high)
            PutU32(m_bytes, at + SIZE_AT + 4, 1);
        Note("entry at " + Hex(static_cast<uint32_t>(at)) + ": size " + Hex(wrong) + (high ? " and a high word" : ""));
    }

    void HeaderField()
    {
        struct Field
        {
            const char* name;
            size_t at;
            // True for a 16-bit field, false for a 32-bit one; writing the wrong width would spill
            // into the next field or leave half of this one.
            bool word;
        };
        static const Field fields[] = {
            {"major version", MAJOR_VERSION_AT, true},         {"byte order", BYTE_ORDER_AT, true},
            {"sector shift", SECTOR_SHIFT_AT, true},           {"mini sector shift", MINI_SECTOR_SHIFT_AT, true},
            {"table sectors", TABLE_SECTOR_COUNT_AT, false},       {"first directory sector", FIRST_DIRECTORY_SECTOR_AT, false},
            {"mini stream cutoff", MINI_STREAM_CUTOFF_AT, false}, {"first mini table sector", FIRST_MINI_TABLE_SECTOR_AT, false},
            {"mini table sectors", MINI_TABLE_SECTOR_COUNT_AT, false}, {"first index sector", FIRST_INDEX_SECTOR_AT, false},
            {"index sectors", INDEX_SECTOR_COUNT_AT, false},   {"first table sector", HEADER_INDEX_AT, false},
            {"second table sector", HEADER_INDEX_AT + 4, false},
        };
        const Field& field = fields[Pick(std::size(fields))];
        if (field.word) {
            // Some of these are right for some field, such as 9 for 512-byte sectors or 6 for
            // 64-byte small ones, so a draw can leave the header as it was.
            unsigned value = PickOf({0u, 3u, 4u, 6u, 7u, 9u, 12u, 16u, 31u, 0xFFFEu, 0xFFFFu});
            PutU16(m_bytes, field.at, value);
            return Note(std::string(field.name) + " " + Hex(value));
        }
        uint32_t value = Pick(2) == 0 ? HostileSector(U32At(m_bytes, field.at)) : PickOf({0u, 1u, 512u, 4096u, 0xFFFFu});
        PutU32(m_bytes, field.at, value);
        Note(std::string(field.name) + " " + Hex(value));
    }

    void CutShort()
    {
        // Either at any byte, even inside the header, or at the end of a whole sector: with ten
        // sectors, from 512 to 5120 bytes.
        size_t length = Pick(2) == 0 ? Pick(m_bytes.size()) : HEADER_SIZE + SECTOR_SIZE * Pick(m_layout.sectorCount());
        // A copy already this short is left alone and nothing is noted, for resize would make it
        // longer.
        if (length >= m_bytes.size())
            return;
        m_bytes.resize(length);
        Note("cut at " + std::to_string(length));
    }

    const Bytes& m_original;
    const Layout m_layout;
    std::mt19937& m_random;
    Bytes m_bytes;
    std::string m_what;
};
}

DamagedCopy DamageCompoundFile(const Bytes& file, std::mt19937& random)
{
    Damager damager(file, random);
    int damages = std::uniform_int_distribution<int>(1, 3)(random);
    for (int i = 0; i < damages; ++i)
        damager.DamageOnce();
    return damager.Result();
}
