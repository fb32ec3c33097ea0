#include "record_runs.h"

#include "inspector/docformat/dump_sinks.h"
#include "inspector/graphics/field_readers.h"
#include "inspector/graphics/gfx_lines.h"
#include "inspector/graphics/number_printers.h"
#include "inspector/graphics/record_framing.h"
#include "inspector/graphics/record_loop.h"
#include "inspector/graphics/record_types.h"

namespace {
using namespace record_runs;
using RecordFraming = GfxTest;

constexpr DWORD E = LINE_ERROR;

// A handler that reads two bytes of its body, however long it is.
void ReadsTwoBytes()
{
    PrintRecordTitle("Two bytes");
    ReadRecordLength(ANY_RECORD_LENGTH);
    ReadWord();
}

// A handler that passes over its whole body, however long it is, after the
// check of its length against its type's: the framing sees only its length.
template <BYTE type>
void PassesOverItsBody()
{
    PrintRecordTitle(RecordTypeName(type));
    SkipBytes(static_cast<long>(ReadRecordLength(ExpectedRecordLength(type))));
}

// What an Object Image whose object is a graphics image does.
void HoldsNestedRecords()
{
    PrintRecordTitle("Nested");
    ReadRecordLength(ANY_RECORD_LENGTH);
    DumpNestedRecords();
}

struct Walk
{
    Lines lines;
    ItemData itemData;
};

Walk CorruptionWalk(const Bytes& file)
{
    LineCapture corruption;
    OpenGfx gfx(file);
    EXPECT_TRUE(CheckGraphicsCorruption(gfx.doc(), corruption.handle()));
    EXPECT_EQ(g_hCorruptionList, nullptr);
    return {corruption.lines(), corruption.itemData()};
}

TEST_F(RecordFraming, VariableLengthIntegersTakeOneThreeOrFiveBytes)
{
    struct Case
    {
        Bytes bytes;
        DWORD value;
        DWORD size;
    };
    const Case cases[] = {
        {{0x00}, 0, 1},
        {{0xFE}, 254, 1},
        {{0xFF, 0xFF, 0x00}, 0xFF, 3},
        {{0xFF, 0xFF, 0x7F}, 0x7FFF, 3},
        {{0xFF, 0x01, 0x80, 0x02, 0x00}, 0x00010002, 5},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, 0x7FFFFFFF, 5},
        {VarIntBytes(0x123456), 0x123456, 5},
        {VarIntBytes(7, VarIntForm::Long), 7, 5},
        {VarIntBytes(7, VarIntForm::Word), 7, 3},
        {{0xFF, 0x01}, 0x7F01FFFF, 2},  // cut: the missing bytes read as 0xFF
    };
    for (const Case& c : cases) {
        OpenGfx gfx(c.bytes);
        StartDirectRun(gfx, nullptr);
        EXPECT_EQ(ReadVarInt(), c.value);
        EXPECT_EQ(g_gfxPos, c.size);
    }
}

struct FramingCase
{
    const char* name;
    GfxRecordStream records;
    Lines lines;
    ItemData itemData;
};

TEST_F(RecordFraming, EveryFramingErrorBecomesALineWithItsRecordNumber)
{
    HandlerOverride twoBytes(RECORD_OBJECT_LINK, ReadsTwoBytes);
    HandlerOverride nested(RECORD_OBJECT_IMAGE, HoldsNestedRecords);
    HandlerOverride wholeBody(RECORD_PEN_SIZE, PassesOverItsBody<RECORD_PEN_SIZE>);
    const Bytes penSize = {1, 0, 2, 0};
    const Bytes tooLong = {1, 0, 2, 0, 3, 0};
    const FramingCase cases[] = {
        {"record short by 3",
         GfxRecordStream().rec(BUTTON, RECORD_OBJECT_LINK, 0, {1, 2, 3, 4, 5}).rec(BUTTON, RECORD_PEN_SIZE, 0, penSize).rec(BUTTON, 2, 0, {}),
         {"Warning:  All data not read in previous record, 3 bytes left over."},
         {0 | E}},
        {"read past the end",
         GfxRecordStream().rec(BUTTON, RECORD_OBJECT_LINK, 0, {1}).raw({0xBB}).rec(BUTTON, RECORD_PEN_SIZE, 0, penSize).rec(BUTTON, 2, 0, {}),
         {"Error:  Read past end of last record, 1 extra bytes read."},
         {0 | E}},
        {"length other than expected",
         GfxRecordStream().rec(BUTTON, RECORD_START, 0, StartBody(0, {0, 0, 9, 9})).rec(BUTTON, RECORD_PEN_SIZE, 0, tooLong).rec(BUTTON, 2, 0, {}),
         {"Expected Record Length of 4, got 6."},
         {1 | E}},
        {"unknown types are skipped by their length",
         GfxRecordStream().rec(BUTTON, 0x40, 0, {9, 9, 9}).rec(BUTTON, 0x00, 0, {9}).rec(BUTTON, RECORD_PEN_SIZE, 0, tooLong),
         {"Expected Record Length of 4, got 6."},
         {2 | E}},
        {"nested records are counted",
         GfxRecordStream()
             .rec(BUTTON, RECORD_OBJECT_IMAGE, 0,
                  GfxRecordStream().rec(BUTTON, RECORD_OBJECT_LINK, 0, {1, 2, 3, 4, 5}).rec(BUTTON, RECORD_PEN_SIZE, 0, tooLong).bytes())
             .rec(BUTTON, RECORD_PEN_SIZE, 0, tooLong),
         {"Warning:  All data not read in previous record, 3 bytes left over.", "Expected Record Length of 4, got 6.",
          "Expected Record Length of 4, got 6."},
         {1 | E, 2 | E, 3 | E}},
        {"a nested End leaves the rest of its record over",
         GfxRecordStream()
             .rec(BUTTON, RECORD_OBJECT_IMAGE, 0, Concat({GfxRecordStream().rec(BUTTON, 2, 0, {}).bytes(), Bytes(5, 0xEE)}))
             .rec(BUTTON, RECORD_PEN_SIZE, 0, penSize),
         {"Warning:  All data not read in previous record, 5 bytes left over."},
         {1 | E}},
    };
    for (const FramingCase& c : cases) {
        GfxFileBuilder file;
        file.records = c.records;
        Walk walk = CorruptionWalk(file.build());
        EXPECT_EQ(walk.lines, c.lines) << c.name;
        EXPECT_EQ(walk.itemData, c.itemData) << c.name;
    }
}

TEST_F(RecordFraming, AnEndRecordEndsTheWalk)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, 2, 0, {}).rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 2, 3, 4, 5, 6});
    EXPECT_TRUE(CorruptionWalk(file.build()).lines.empty());
}

TEST_F(RecordFraming, LengthsThatLieAndRecordsCutByTheEndEndAtTheEndOfData)
{
    HandlerOverride linkBody(RECORD_OBJECT_LINK, PassesOverItsBody<RECORD_OBJECT_LINK>);
    HandlerOverride penSizeBody(RECORD_PEN_SIZE, PassesOverItsBody<RECORD_PEN_SIZE>);
    const std::string eof = "\nUnexpected EOF while reading data.\n";
    {
        GfxFileBuilder file;
        GfxRecordSpec liar;
        liar.type = RECORD_OBJECT_LINK;
        liar.body = {1, 2, 3};
        liar.storedLength = 0x7FFFFFFF;
        file.records.add(liar);
        Walk walk = CorruptionWalk(file.build());
        EXPECT_EQ(walk.lines, (Lines{eof, "Warning:  All data not read in previous record, 2147483644 bytes left over."}));
        EXPECT_EQ(walk.itemData, (ItemData{0, 0 | E}));
    }
    {
        GfxFileBuilder file;
        file.records.rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 2, 3, 4}).raw({BUTTON, RECORD_PEN_SIZE, 0x00});
        Walk walk = CorruptionWalk(file.build());
        EXPECT_EQ(walk.lines, (Lines{eof, eof, eof, eof, eof, "Expected Record Length of 4, got 2147483647.",
                                     "Warning:  All data not read in previous record, 2147483647 bytes left over."}));
    }
    {
        GfxFileBuilder file;
        file.records.rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 2, 3, 4}).raw({BUTTON, RECORD_PEN_SIZE, 0x00, 0x04, 0x01});
        Walk walk = CorruptionWalk(file.build());
        EXPECT_EQ(walk.lines, (Lines{eof, "Warning:  All data not read in previous record, 3 bytes left over."}));
    }
}

GfxRecordStream NestedImages(int depth)
{
    GfxRecordStream inner;
    inner.rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 0, 2, 0});
    for (int level = 0; level < depth; ++level)
        inner = GfxRecordStream().rec(BUTTON, RECORD_OBJECT_IMAGE, 0, inner.bytes());
    return inner;
}

TEST_F(RecordFraming, ImagesNestedBeyondTheLimitAreShownAsData)
{
    HandlerOverride nested(RECORD_OBJECT_IMAGE, HoldsNestedRecords);
    HandlerOverride wholeBody(RECORD_PEN_SIZE, PassesOverItsBody<RECORD_PEN_SIZE>);
    for (int depth : {GFX_NESTING_LIMIT, 40, 1000}) {
        GfxFileBuilder file;
        file.records = NestedImages(depth);
        file.records.rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 0, 2, 0, 3, 0});
        Walk walk = CorruptionWalk(file.build());
        if (depth == GFX_NESTING_LIMIT) {
            EXPECT_EQ(walk.lines, Lines{"Expected Record Length of 4, got 6."});
            EXPECT_EQ(walk.itemData, ItemData{(DWORD(depth) + 1) | E});
        } else {
            EXPECT_EQ(walk.lines, (Lines{"Nested image too deep; shown as data.", "Expected Record Length of 4, got 6."}))
                << depth;
            EXPECT_EQ(walk.itemData, (ItemData{GFX_NESTING_LIMIT | E, (GFX_NESTING_LIMIT + 1) | E})) << depth;
        }
    }

    // Side by side, each at depth one: the depth comes back down after each.
    GfxFileBuilder file;
    const int images = GFX_NESTING_LIMIT + 1;
    for (int image = 0; image < images; ++image)
        file.records.rec(BUTTON, RECORD_OBJECT_IMAGE, 0, NestedImages(0).bytes());
    file.records.rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 0, 2, 0, 3, 0});
    Walk walk = CorruptionWalk(file.build());
    EXPECT_EQ(walk.lines, Lines{"Expected Record Length of 4, got 6."});
    EXPECT_EQ(walk.itemData, ItemData{DWORD(2 * images) | E});
}

TEST_F(RecordFraming, ClassLinesNameTheClassesAndTheirOffsets)
{
    struct Case
    {
        BYTE recordClass;
        const char* line;
    };
    const Case cases[] = {
        {1, "Unknown Record Class at File Offset 1ah (26) "},
        {2, "  Button Class Record at File Offset 1ah (26) "},
        {5, "  Backdrop Class Record at File Offset 1ah (26) "},
        {9, "  Line Join Class Record at File Offset 1ah (26) "},
        {200, "Unknown Record Class at File Offset 1ah (26) "},
    };
    for (const Case& c : cases) {
        GfxFileBuilder file;
        file.records.rec(c.recordClass, 2, 0, {});
        OpenGfx gfx(file.build());
        LineCapture details;
        StartDirectRun(gfx, details.handle());
        Indent(INDENT_PUSH);
        g_gfxPos = g_gfxRecordEnd = 26;
        ReadAheadSeek(gfx.doc(), 26, 0);
        EXPECT_EQ(BeginRecord(), c.recordClass);
        EXPECT_EQ(details.lines(), Lines{c.line});
        Indent(INDENT_RESET);
    }
}

TEST_F(RecordFraming, EntityObjectIdsTakeTwoOrFourBytes)
{
    LineCapture details;
    OpenGfx gfx(ByteWriter().u16(0x1234).u16(0x8001).u16(0x0002).bytes);
    StartDirectRun(gfx, details.handle());
    EXPECT_EQ(ReadEntityObjectId(), 2);
    EXPECT_EQ(ReadEntityObjectId(), 4);
    EXPECT_EQ(details.lines(), (Lines{"        Entity Object ID = 0x1234", "        Entity Object ID = 0x80010002"}));
}
}
