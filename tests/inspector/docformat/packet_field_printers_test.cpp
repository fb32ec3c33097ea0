#include "inspector/docformat/packet_field_printers.h"

#include "inspector/docformat/dump_cursor.h"
#include "inspector/docformat/dump_sinks.h"
#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/doc_builder.h"
#include "tests/inspector/fixtures/line_capture.h"

namespace {
using Lines = std::vector<std::string>;

class PacketFieldPrinters : public DecoderTest
{
protected:
    void SetUp() override
    {
        DecoderTest::SetUp();
        g_hDetailList = list.handle();
    }

    void Over(const ByteWriter& data)
    {
        bytes = data.bytes;
        bytes.shrink_to_fit();
        SetCursor(bytes.data(), 0, static_cast<DWORD>(bytes.size()));
    }

    LineCapture list;
    Bytes bytes;
};

TEST_F(PacketFieldPrinters, ValuesAreReadLittleEndianShownAndReturned)
{
    Over(ByteWriter().u8(0xAB).u16(0x1234).u32(0x89ABCDEF).u8(7));
    EXPECT_EQ(PrintU8("byte 0x%02X"), 0xAB);
    EXPECT_EQ(PrintU16("word 0x%04X"), 0x1234);
    EXPECT_EQ(PrintU32("long 0x%08X"), 0x89ABCDEFu);
    EXPECT_EQ(PrintU8("decimal %d"), 7);
    EXPECT_EQ(PrintU16("past the end %d"), 0) << "a value past the limit reads 0";
    EXPECT_EQ(g_cursor.pos, 8u);
    EXPECT_EQ(list.lines(),
              (Lines{"byte 0xAB", "word 0x1234", "long 0x89ABCDEF", "decimal 7", "past the end 0"}));
}

TEST_F(PacketFieldPrinters, FieldTablesAndFlagLines)
{
    const FieldLine fields[] = {{FIELD_U16, "a %04X"}, {FIELD_U8, "b %02X"}, {FIELD_U32, "c %08X"}};
    const FlagName names[] = {{0, "zero, "}, {3, "three, "}, {33, "one"}};
    Over(ByteWriter().u16(1).u8(2).u32(3));
    PrintFieldLines(fields);
    PrintFlagsLine("flags 0x%02X (", 0x0B, names);
    PrintFlagsLine("flags 0x%02X (", 0x04, names);
    EXPECT_EQ(list.lines(), (Lines{"a 0001", "b 02", "c 00000003", "flags 0x0B (zero, three, one)", "flags 0x04 ()"}));
}

TEST_F(PacketFieldPrinters, TestBitTakesTheBitNumberModulo32)
{
    EXPECT_EQ(TestBit(0x8000, 15), 0x8000u);
    EXPECT_EQ(TestBit(0x8000, 14), 0u);
    EXPECT_EQ(TestBit(0x2, 33), 0x2u);
    EXPECT_EQ(TestBit(0x80000000, 31), 0x80000000u);
}

TEST_F(PacketFieldPrinters, WideStringsShowTheLowBytesUpToTheirEnd)
{
    Over(ByteWriter().u16(0x4141).u16(0x0142).u16(0x0100).u16('z').u16(0));
    EXPECT_EQ(PrintWideString("Name: "), 2u);
    EXPECT_EQ(g_cursor.pos, 6u) << "the character whose low byte is 0 ends the string and is read";
    EXPECT_EQ(PrintWideString("Next: "), 1u);
    EXPECT_EQ(PrintWideString("At the end: "), 0u);
    EXPECT_EQ(list.lines(), (Lines{"Name: AB", "Next: z", "At the end: "}));
}

TEST_F(PacketFieldPrinters, WideStringsEndAtTheCursorsLimit)
{
    Over(ByteWriter().u16('a').u16('b').u8('c'));
    EXPECT_EQ(PrintWideString("Cut: "), 2u);
    EXPECT_EQ(g_cursor.pos, 5u);
    EXPECT_EQ(list.lines(), (Lines{"Cut: ab"}));
}

TEST_F(PacketFieldPrinters, WideStringsAreCutAt255CharactersAndTheRestStaysUnread)
{
    const std::string label = "Label: ";
    const size_t room = 255 - label.size();
    Over(ByteWriter().wide(std::string(room - 1, 'x')));
    EXPECT_EQ(PrintWideString(label.c_str()), room - 1);
    EXPECT_EQ(list.lines(), (Lines{label + std::string(room - 1, 'x')})) << "one character less fits";

    list.clear();
    Over(ByteWriter().wide(std::string(room + 10, 'y')));
    EXPECT_EQ(PrintWideString(label.c_str()), room);
    EXPECT_EQ(list.lines(), (Lines{label + std::string(room, 'y'), "Internal Error, to many characters"}));
    EXPECT_EQ(g_cursor.pos, 2 * room);
}

TEST_F(PacketFieldPrinters, FixedWideStringsTakeHalfTheByteCount)
{
    Over(ByteWriter().u16('F').u16('i').u16('g').u16('X'));
    PrintFixedWideString(7, "Style Name: ");
    EXPECT_EQ(g_cursor.pos, 6u);
    PrintFixedWideString(0x7FFF, "Rest: ");
    EXPECT_EQ(g_cursor.pos, 8u) << "no further than the limit";
    EXPECT_EQ(list.lines(), (Lines{"Style Name: Fig", "Rest: X"}));

    list.clear();
    Over(ByteWriter().fill(600, 'w'));
    PrintFixedWideString(600, "L");
    EXPECT_EQ(list.lines(), (Lines{"L" + std::string(254, 'w'), "Internal Error, to many characters"}));
    EXPECT_EQ(g_cursor.pos, 2u * 254);
}

TEST_F(PacketFieldPrinters, MovingTheCursorStopsAtItsLimit)
{
    Over(ByteWriter().fill(10));
    MoveCursorTo(4);
    EXPECT_EQ(g_cursor.pos, 4u);
    MoveCursorTo(11);
    EXPECT_EQ(g_cursor.pos, 10u);
}
}
