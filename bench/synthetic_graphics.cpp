/*
 * Builds a valid graphics file by cycling through the record types between one Start and one End
 * record. SyntheticGraphics picks each record's type, class, associated count and length form from
 * a running number, and ExactBody supplies a body to suit the type. Nothing is random, so the same
 * minimum size gives the same bytes.
 */
#include "synthetic_graphics.h"

#include "tests/inspector/fixtures/graphics_builder.h"

namespace {
Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

Bytes Words(std::initializer_list<uint16_t> words)
{
    ByteWriter w;
    for (uint16_t word : words)
        w.u16(word);
    return w.bytes;
}

// A variable-length text function: group, subfunction, size, the rest, then
// size and group again.
Bytes TextFunction(BYTE group, BYTE subfunction, const Bytes& rest)
{
    // The 7 covers the bytes around rest: group, subfunction and size (4) before it, size and
    // group (3) after it. A rest of 2 bytes gives 9, and both copies of the size hold that.
    unsigned size = static_cast<unsigned>(rest.size()) + 7;
    return ByteWriter().u8(group).u8(subfunction).u16(size).raw(rest).u16(size).u8(group).bytes;
}

// A body that its type's decoder reads exactly to its end with no error line,
// inside the extents of the file's Start record; i varies the text and the
// skipped bytes.
Bytes ExactBody(BYTE type, unsigned i)
{
    const Bytes plain = Words({0x2000});
    const Bytes moved = ByteWriter().u16(0x0002).u16(0x8000).u32(3).u16(0).u32(4).bytes;
    // 4 to 32 bytes long. The first record of type 0x0A has i = 7, so its filler is 11 bytes of
    // value 7.
    const Bytes filler(4 + i % 29, static_cast<unsigned char>(i));
    // Counts inside a body and the data behind them must change together. A body one byte off
    // would leave its decoder short or with bytes left over, and the walk would no longer be free
    // of error lines.
    switch (type) {
    case 0x03: return ByteWriter().fill(14, 1).u16(2).u16('A').u16('B').u8(1).bytes;
    case 0x04: return ByteWriter().fill(6, 1).u16(2).u16(5).u16(6).fill(6).u16(1).u16(9).bytes;
    case 0x05: return Bytes(14, 3);
    case 0x06: return ByteWriter().u8(1).u8(2).u16(5).u16(1).u16('L').bytes;
    case 0x07: return {1, 0};
    case 0x08: return Words({1, 2, 10, 5, 20, 6});
    case 0x09: return Words({1, 2, 300, 600});
    case 0x0A: return Concat({ByteWriter().u32(2).text("tg").bytes, filler});
    case 0x0B: return ByteWriter().u16(3).u8(1).u8(4).u32(5).u8(9).u8(2).u16(0).u8(3).u8(4).u32(1).bytes;
    case 0x0C: return ByteWriter().u16(4).u16(2).fill(8, 7).bytes;
    case 0x0D: return ByteWriter().u16(4).u16(2).fill(16, 7).bytes;
    case 0x0E: return Concat({Words({16, 2}), {3, 1}, Bytes(40, 0xAB)});
    case 0x0F:
        return ByteWriter().text("Text ").raw(TextFunction(0xD4, 0x29, {1, 2})).text(i % 2 ? "line" : "block").bytes;
    case 0x10: return Concat({plain, Words({10, 20, 110, 70}), {1, 0, 1, 0, 2, 48}, Bytes(48, 0), {14, 40}, Bytes(40, 1)});
    case 0x11: return {2, 1, 2, 3};
    case 0x12: return Concat({Words({16}), Bytes(16, 1), Bytes(30, 2)});
    case 0x13: return Concat({plain, Words({1, 2, 30, 40})});
    case 0x14: return moved;
    case 0x15: return Concat({moved, Words({3, 1, 2, 3, 4, 5, 6})});
    case 0x16: return Concat({plain, Words({2, 1, 2, 3, 4})});
    case 0x17: return Concat({moved, Words({1, 1, 2, 3, 4, 5, 6})});
    case 0x18: return Concat({moved, Words({10, 20, 110, 70, 4, 3})});
    case 0x19: return Concat({plain, Words({50, 60, 7, 8, 1, 2, 3, 4, 1})});
    case 0x1A:
        return ByteWriter().u16(0x00B3).u32(1).u16(5).fill(20, 1).u16(0).u32(3).u16(0).u32(4).u32(1).u32(2).bytes;
    case 0x1B: return Concat({moved, Words({10, 20, 110, 70, 300, 600})});
    case 0x1C: return ByteWriter().u16(0x0002).u16(0).u32(1).u16(0).u32(2).u16(0).u16(5).u16(6).u8(1).u8(2).u32(3).bytes;
    case 0x1D: return ByteWriter().u16(0x0008).u32(0x10000).u32(0x20000).u16(1).u16(2).u16(3).u16(4).bytes;
    case 0x1E: return ByteWriter().u16(0).u16(0x8018).u16(655).bytes;
    case 0x1F: return Concat({plain, Words({10, 20, 110, 70}), {0, 0, 0}});
    case 0x20: return Concat({moved, Words({10, 20, 110, 70})});
    case 0x21: return Concat({plain, Words({1, 1, 9, 9, 2}), Bytes(16, 6)});
    case 0x22: return ByteWriter().u16(1).u16(2).fill(22).u16(1).wide("T").wide("A").wide("E").wide("G").bytes;
    case 0x25: case 0x27: case 0x33: return {1, 2, 3, static_cast<unsigned char>(i)};
    case 0x26: case 0x28: case 0x34: return Words({1, 2, 3, static_cast<uint16_t>(i)});
    // Stays within 1 to 15 and never gives 0: the first record of type 0x29 has i = 38 and carries
    // 1 + 38 % 15 = 9.
    case 0x29: case 0x2A: case 0x35: return Words({static_cast<uint16_t>(1 + i % 15)});
    case 0x2B: return Words({1, 2});
    case 0x2C: return ByteWriter().u32(0x10000).u32(0x20000).bytes;
    case 0x2D: return Words({static_cast<uint16_t>(i % 3)});
    case 0x2E: return {static_cast<unsigned char>(i % 4)};
    case 0x2F: return ByteWriter().u32(1).u16(2).u16(3).u8(0xC0).u16(1).u16(2).u16(3).u16(4).bytes;
    case 0x30: return ByteWriter().u32(1).u16(2).u16(3).u8(0x80).fill(16, 2).bytes;
    case 0x31: return ByteWriter().u8(2).u16(2).fill(8, 5).u16(9).bytes;
    case 0x32: return ByteWriter().u8(0).fill(8, 5).bytes;
    case 0x36: case 0x37: return Words({5, 1, 9});
    case 0x38: return ByteWriter().u8(1).fill(12, 1).u8(2).u8(3).bytes;
    case 0x39: return {1, 3, 0, 0, 1};
    case 0x3C: return {5, 0, 1, 2, 3, 1, 'a', 'b', 'c', 0};
    case 0x3D: return {9, 0, 1, 2, 0, 3, 0};
    case 0x3E: return {1, 2, 0, 3, 0, 4, 0, 5, 0};
    case 0x3F: return {1, 0};
    // Of the types SyntheticGraphics asks for, 0x23, 0x24, 0x3A and 0x3B end up here. At i = 56,
    // type 0x3B gets 300 bytes; at i = 32, type 0x23 gets 7.
    default:
        // The no-op types pass over any length.
        return i % 7 == 0 ? Bytes(300, static_cast<unsigned char>(i)) : filler;
    }
}
}

Bytes SyntheticGraphics(size_t minimumBytes, size_t* records)
{
    GfxFileBuilder file;
    // 300 DPI, single precision, viewport and extents (0, 0)-(1000, 1000).
    file.records.rec(2, 0x01, 0, Concat({Words({300, 300}), {0}, Words({0, 0, 1000, 1000, 0, 0, 1000, 1000, 1})}));
    *records = 1;
    // The size tested is that of the record stream alone, Start included. A minimum of 0 adds
    // nothing here and leaves just Start and End, so records becomes 2.
    for (unsigned i = 0; file.records.bytes().size() < minimumBytes; ++i) {
        // 0x3D types in turn, 0x03 to 0x3F: i = 60 gives 0x3F and i = 61 is back at 0x03. A file
        // too small for 61 passes lacks the later types.
        BYTE type = static_cast<BYTE>(3 + i % 0x3D);
        GfxRecordSpec record;
        // Classes 2 to 9. The cycles of 8, 11 and 17 share no factor with the 61 types, so each
        // type meets every class, length form and associated count in a long enough file.
        record.recordClass = static_cast<BYTE>(2 + i % 8);
        record.type = type;
        record.associated = i % 17 == 0 ? 2 : 0;
        record.body = ExactBody(type, i);
        record.lengthForm = i % 11 == 0 ? VarIntForm::Long : VarIntForm::Shortest;
        file.records.add(record);
        ++*records;
    }
    // End must come after the loop, as the last record, and is counted like the others.
    file.records.rec(2, 0x02, 0, {});
    ++*records;
    return file.build();
}
