/*
 * Feeds short byte strings to the primitive readers and checks both the value returned and how far
 * g_gfxPos moved. StartDirectRun must come before the first read, because the readers take their
 * source, position and output list from global state rather than from arguments. Past the end a
 * missing byte reads as 0xFF, the position stays put and one message is written for the run.
 */
#include "gfx_fixture.h"

#include "inspector/docformat/dump_sinks.h"
#include "inspector/graphics/field_readers.h"
#include "inspector/graphics/gfx_lines.h"

#include "tests/inspector/fixtures/line_capture.h"

#include <functional>

namespace {
using FieldReaders = GfxTest;

const char EOF_LINE[] = "\nUnexpected EOF while reading data.\n";

struct ReaderCase
{
    const char* name;
    Bytes bytes;
    // Called after the run has started, so it reads from the case's own bytes; bytesRead is the
    // position it must leave, counting bytes that exist.
    std::function<DWORD()> read;
    DWORD value;
    DWORD bytesRead;
};

TEST_F(FieldReaders, ReadLittleEndianFieldsOfEveryWidth)
{
    // In the 16.16 case the low word 0x8000 comes first, giving 0x00018000 = 1.5. A word with one
    // byte left gets 0xFF as its high byte: 0x34 becomes 0xFF34 and the position moves by one.
    const ReaderCase cases[] = {
        {"byte", {0x9A}, [] { return DWORD{ReadByte()}; }, 0x9A, 1},
        {"word", {0x34, 0x12}, [] { return DWORD{ReadWord()}; }, 0x1234, 2},
        {"dword", {0x78, 0x56, 0x34, 0x12}, [] { return ReadDword(); }, 0x12345678, 4},
        {"coord, single", {0xFF, 0xFF, 0x01, 0x00}, [] { return ReadCoord(0); }, 0xFFFF, 2},
        {"coord, 16.16 fraction first", {0x00, 0x80, 0x01, 0x00}, [] { return ReadCoord(1); }, 0x00018000, 4},
        {"narrow colour", {0xC8, 0x01}, [] { return DWORD{ReadColorComponent(0)}; }, 0xC8, 1},
        {"wide colour", {0xC8, 0x01}, [] { return DWORD{ReadColorComponent(1)}; }, 0x01C8, 2},
        {"word at the end", {0x34}, [] { return DWORD{ReadWord()}; }, 0xFF34, 1},
        {"dword at the end", {}, [] { return ReadDword(); }, 0xFFFFFFFF, 0},
    };
    for (const ReaderCase& c : cases) {
        OpenGfx gfx(c.bytes);
        StartDirectRun(gfx, nullptr);
        EXPECT_EQ(c.read(), c.value) << c.name;
        EXPECT_EQ(g_gfxPos, c.bytesRead) << c.name;
    }
}

TEST_F(FieldReaders, TheEndOfDataReadsAs0xFFAndWritesTheMessageOnceForEachRunKind)
{
    OpenGfx gfx({});
    {
        LineCapture details;
        StartDirectRun(gfx, details.handle());
        EXPECT_EQ(ReadByte(), 0xFF);
        EXPECT_EQ(g_gfxPos, 0u);
        EXPECT_TRUE(g_gfxEndOfData);
        EXPECT_EQ(details.lines(), Lines{EOF_LINE});
        EXPECT_EQ(details.itemData(), ItemData{0});
    }
    {
        LineCapture list;
        StartDirectRun(gfx, list.handle());
        g_treeFlags = TREE_LINES;
        // With TREE_LINES set, the message line carries the record's start as its item data; the
        // plain detail run above gives 0.
        g_gfxRecordStart = 0x1234;
        ReadByte();
        EXPECT_EQ(list.lines(), Lines{EOF_LINE});
        EXPECT_EQ(list.itemData(), ItemData{0x1234});
    }
    {
        LineCapture corruption;
        StartDirectRun(gfx, nullptr);
        g_treeFlags = TREE_LINES;
        g_hCorruptionList = corruption.handle();
        ReadByte();
        EXPECT_EQ(corruption.lines(), Lines{EOF_LINE});
        // The global must not keep the handle once the capture goes out of scope.
        g_hCorruptionList = nullptr;
    }
}

TEST_F(FieldReaders, WideStringsKeepTheLowBytesUpToTheTerminator)
{
    // 0x0142 keeps its low byte 0x42, 'B'. Three words are read, terminator included, and 0x77
    // stays unread.
    OpenGfx gfx(ByteWriter().u16(0x0041).u16(0x0142).u16(0).u8(0x77).bytes);
    StartDirectRun(gfx, nullptr);
    char text[WIDE_STRING_SIZE];
    ReadWideString(text);
    EXPECT_STREQ(text, "AB");
    EXPECT_EQ(g_gfxPos, 6u);
}

TEST_F(FieldReaders, LongWideStringsKeepTheirFirst255CharactersAndAreReadToTheirEnd)
{
    std::string chars(300, 'x');
    for (size_t i = 0; i < chars.size(); ++i)
        chars[i] = static_cast<char>('a' + i % 26);
    OpenGfx gfx(ByteWriter().wide(chars).u8(0x55).bytes);
    StartDirectRun(gfx, nullptr);
    char text[WIDE_STRING_SIZE];
    ReadWideString(text);
    EXPECT_EQ(std::string(text), chars.substr(0, 255));
    // 300 characters and the terminator at two bytes each make 602, so the next field is read from
    // the right place.
    EXPECT_EQ(g_gfxPos, 602u);
    EXPECT_EQ(ReadByte(), 0x55);
}

TEST_F(FieldReaders, AWideStringCutByTheEndOfDataEnds)
{
    LineCapture details;
    // 'R' lacks its high byte, so the end comes in the middle of a character and that character is
    // dropped.
    OpenGfx gfx(ByteWriter().u16('Q').u8('R').bytes);
    StartDirectRun(gfx, details.handle());
    char text[WIDE_STRING_SIZE];
    ReadWideString(text);
    EXPECT_STREQ(text, "Q");
    EXPECT_EQ(details.lines().size(), 1u);
}

TEST_F(FieldReaders, SkipsStopAtTheEndOfData)
{
    LineCapture details;
    OpenGfx gfx(Bytes(10, 0xAB));
    StartDirectRun(gfx, details.handle());
    SkipBytes(0x7FFFFFFF);
    EXPECT_EQ(g_gfxPos, 10u);
    EXPECT_EQ(details.lines(), Lines{EOF_LINE});
    // Already at the end, so this skip neither moves nor repeats the message.
    SkipBytes(5);
    EXPECT_EQ(details.lines().size(), 1u);
}
}
