/*
 * Runs the list, the corruption check, the details of one record and the lookup of a record number
 * over small built files. Captured output is a row of lines with one item data value per line, and
 * that value links the entries: list lines carry a file offset that the details run accepts, while
 * corruption lines carry a record number that the lookup turns into an offset. Some tests put
 * their own handlers into the shared handler table to see decoder globals from inside a run, and
 * the fixture resets the decoder's state around each case.
 */
#include "record_runs.h"

#include "inspector/docformat/dump_sinks.h"
#include "inspector/graphics/field_readers.h"
#include "inspector/graphics/number_printers.h"
#include "inspector/graphics/record_framing.h"

#include <algorithm>

namespace {
using namespace record_runs;
using GraphicsEntries = GfxTest;

// Start, a record with two associated records, one of which has its own,
// and a Pen Size whose length is wrong: its last two bytes are left over.
GfxFileBuilder SampleFile()
{
    // The tests use these records by number, 0 to 6 in this order. The third argument is the count
    // of associated records, so record 1 owns 2 and 4, and record 2 owns 3. Record 4 stores 6
    // bytes where a Pen Size takes 4.
    GfxFileBuilder file;
    file.records.rec(2, RECORD_START, 0, StartBody(0, {0, 0, 100, 100}))
        .rec(3, RECORD_PEN_TEXTURE, 2, {1, 0})
        .rec(3, RECORD_PEN_SIZE, 1, {1, 0, 2, 0})
        .rec(3, RECORD_PEN_SIZE, 0, {1, 0, 2, 0})
        .rec(3, RECORD_PEN_SIZE, 0, {1, 0, 2, 0, 3, 0})
        .rec(2, 0x40, 0, {7, 7})
        .rec(2, RECORD_END, 0, {});
    return file;
}

TEST_F(GraphicsEntries, ListsOneTreeLinePerRecordWithItsOffset)
{
    GfxFileBuilder file = SampleFile();
    OpenGfx gfx(file.build());
    LineCapture list;
    EXPECT_TRUE(ListRecords(gfx.doc(), list.handle(), DUMP_HEX, 0xFFFFFFFF, 0xFFFFFFFF));
    // The digit is the number of associated records and the dashes are the level: Pen Texture
    // shows 2, its first Pen Size -1, and the Pen Size below that one --.
    EXPECT_EQ(list.lines(), (Lines{"Start LXG Data: ", "2Pen Texture: ", "-1Pen Size: ", "--Pen Size: ", "-Pen Size: ",
                                   "Unknown opcode 40h (64). ", "End LXG Data: "}));
    ItemData offsets;
    for (size_t i = 0; i < 7; ++i)
        offsets.push_back(file.recordOffset(i));
    EXPECT_EQ(list.itemData(), offsets);

    // The dump mode must not change the tree, so the formatted run has to repeat the hex run line
    // for line.
    Lines first = list.lines();
    list.clear();
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF);
    EXPECT_EQ(list.lines(), first);
}

TEST_F(GraphicsEntries, FiltersHideRecordsAndFlattenTheListOnlyWhenBothWordsFilter)
{
    GfxFileBuilder file = SampleFile();
    OpenGfx gfx(file.build());
    LineCapture list;
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, ~DWORD{1});
    EXPECT_EQ(list.lines(), (Lines{"2Pen Texture: ", "-1Pen Size: ", "--Pen Size: ", "-Pen Size: ",
                                   "Unknown opcode 40h (64). ", "End LXG Data: "}));
    // A hidden record's associated records keep their level.
    const DWORD noPenTexture = ~(DWORD{1} << 30);
    list.clear();
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, noPenTexture, 0xFFFFFFFF);
    EXPECT_EQ(list.lines(), (Lines{"Start LXG Data: ", "-1Pen Size: ", "--Pen Size: ", "-Pen Size: ",
                                   "-Unknown opcode 40h (64). ", "End LXG Data: "}));
    // With a bit cleared in both words the list goes flat: dashes and counts disappear along with
    // the two hidden records.
    list.clear();
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, noPenTexture, ~DWORD{1});
    EXPECT_EQ(list.lines(), (Lines{"Pen Size: ", "Pen Size: ", "Pen Size: ", "Unknown opcode 40h (64). ", "End LXG Data: "}));
}

BOOL g_hiddenDuringStart = FALSE;
int g_startCalls = 0;

// Copies the hidden flag while the handler runs, because the flag belongs to the record being
// decoded and tells nothing once the run is over.
void RecordsHiddenState()
{
    g_hiddenDuringStart = g_gfxHidden;
    ++g_startCalls;
    ReadRecordLength(ANY_RECORD_LENGTH);
}

TEST_F(GraphicsEntries, HiddenRecordsAreStillDecoded)
{
    HandlerOverride start(RECORD_START, RecordsHiddenState);
    OpenGfx gfx(SampleFile().build());
    LineCapture list;
    g_startCalls = 0;
    ListRecords(gfx.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, ~DWORD{1});
    // One call shows that a filter holds back the output of a record but not its decoding, which
    // later records depend on.
    EXPECT_EQ(g_startCalls, 1);
    EXPECT_TRUE(g_hiddenDuringStart);
}

TEST_F(GraphicsEntries, TheCorruptionWalkListsOnlyErrorLinesWithRecordNumbers)
{
    GfxFileBuilder file = SampleFile();
    OpenGfx gfx(file.build());
    LineCapture corruption;
    EXPECT_TRUE(CheckGraphicsCorruption(gfx.doc(), corruption.handle()));
    EXPECT_EQ(corruption.lines(), (Lines{"Expected Record Length of 4, got 6.",
                                         "Warning:  All data not read in previous record, 2 bytes left over."}));
    // Here 4 is a record number, counted from 0 with associated records included, not a file
    // offset as in the list. Both lines belong to the same Pen Size: 6 bytes stored, 4 read, 2
    // left over.
    EXPECT_EQ(corruption.itemData(), (ItemData{4 | LINE_ERROR, 4 | LINE_ERROR}));
    EXPECT_EQ(g_hCorruptionList, nullptr);

    for (DWORD record = 0; record < 7; ++record)
        EXPECT_EQ(FindGraphicsRecordOffset(gfx.doc(), record), file.recordOffset(record));
    EXPECT_EQ(FindGraphicsRecordOffset(gfx.doc(), 7), GFX_NO_RECORD);
}

TEST_F(GraphicsEntries, TheCheckedRecordOfAnErrorLineIsFoundAgainAfterAnOverrun)
{
    // An anchored gradient too short for its extents: the check reads them
    // from the Pen Size after it, a terse run does not.
    GfxFileBuilder file;
    file.records.rec(2, RECORD_START, 0, StartBody(0, {0, 0, 100, 100}))
        .rec(3, RECORD_BRUSH_GRADIENT, 0, ByteWriter().u32(1).u16(2).u16(3).u8(0x80).bytes)
        .rec(3, RECORD_PEN_SIZE, 0, {1, 0, 2, 0})
        .rec(3, RECORD_POLYLINE, 0, Concat({Words({0}), Words({1, 500, 500})}))
        .rec(2, RECORD_END, 0, {});
    OpenGfx gfx(file.build());
    LineCapture corruption;
    CheckGraphicsCorruption(gfx.doc(), corruption.handle());
    Lines lines = corruption.lines();
    auto point = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& line) { return line.find("Point") != std::string::npos; });
    ASSERT_NE(point, lines.end()) << ::testing::PrintToString(lines);
    // Lines and item data run in parallel, so the line's index finds its value, and the mask
    // strips the error flag. The number itself is not fixed by the test, since the overrun may
    // change how records are counted; what matters is that the lookup leads back to the polyline.
    DWORD record = corruption.itemData()[static_cast<size_t>(point - lines.begin())] & LINE_TARGET_MASK;
    EXPECT_EQ(FindGraphicsRecordOffset(gfx.doc(), record), file.recordOffset(3));
}

TEST_F(GraphicsEntries, DetailsShowOneRecordInFullWithRedErrorLines)
{
    GfxFileBuilder file = SampleFile();
    OpenGfx gfx(file.build());
    LineCapture details;
    // The offset goes in with the error flag set, as item data can hold it, and must still find
    // the record. It is 75 because the header takes 26 bytes, Start 4 + 23, Pen Texture 4 + 2 and
    // the two Pen Sizes 4 + 4 each.
    EXPECT_TRUE(ShowRecordDetails(gfx.doc(), details.handle(), file.recordOffset(4) | LINE_ERROR, DUMP_FORMATTED));
    EXPECT_EQ(details.lines(),
              (Lines{"Page Class Record at File Offset 4bh (75) ", "Pen Size: ", "Record Length = 6h (6) ",
                     "Expected Record Length of 4, got 6.", "  Pen Width  =     1h (    1) ",
                     "  Pen Height =     2h (    2) "}));
    // In a details run the error line points to the start of the following record, 85, while
    // ordinary lines carry 0.
    EXPECT_EQ(details.itemData(), (ItemData{0, 0, 0, file.recordOffset(5) | LINE_ERROR, 0, 0}));

    details.clear();
    ShowRecordDetails(gfx.doc(), details.handle(), file.recordOffset(5), DUMP_FORMATTED);
    EXPECT_EQ(details.lines(), (Lines{"Button Class Record at File Offset 55h (85) ", "Unknown opcode 40h (64). ",
                                      "    File Offset 57h (87) ", "Record Length = 2h (2) "}));

    details.clear();
    ShowRecordDetails(gfx.doc(), details.handle(), file.recordOffset(2), DUMP_FORMATTED);
    EXPECT_EQ(details.lines()[1], "1 Record(s) Associated with this Record ");
}

// Starts at a value that neither precision has, so the test cannot pass without the handler having
// run.
BYTE g_precisionSeen = 0xFF;

void SetsPrecisionFromItsFirstByte()
{
    ReadRecordLength(ANY_RECORD_LENGTH);
    g_doublePrecision = ReadByte();
}

void PrintsOneCoord()
{
    PrintRecordTitle("Coord");
    ReadRecordLength(ANY_RECORD_LENGTH);
    g_precisionSeen = g_doublePrecision;
    PrintNumberSigned("X =", static_cast<long>(ReadCoord(g_doublePrecision)), " ");
}

TEST_F(GraphicsEntries, DetailsReadWithThePrecisionOfTheFileNotOfTheLastRun)
{
    HandlerOverride start(RECORD_START, SetsPrecisionFromItsFirstByte);
    HandlerOverride coord(RECORD_OBJECT_LINK, PrintsOneCoord);
    GfxFileBuilder file;
    // The four bytes are 00018000h in little-endian order: whole part 1, fraction 8000h or 32768,
    // which is 1.5. Read in single precision they would give 8000h, so the details of record 1 are
    // right only if Start was decoded first.
    file.records.rec(2, RECORD_START, 0, {1}).rec(2, RECORD_OBJECT_LINK, 0, {0x00, 0x80, 0x01, 0x00}).rec(2, RECORD_END, 0, {});
    OpenGfx gfx(file.build());
    LineCapture details;
    ShowRecordDetails(gfx.doc(), details.handle(), file.recordOffset(1), DUMP_FORMATTED);
    EXPECT_EQ(g_precisionSeen, 1);
    EXPECT_EQ(details.lines().back(), "X = 0001.8000h (i:    1 f:32768) ");

    // The hex mode needs no context and reads none.
    details.clear();
    ShowRecordDetails(gfx.doc(), details.handle(), file.recordOffset(1), DUMP_HEX);
    // 1Fh is 31: 26 bytes of header, then the Start record's 4 + 1.
    EXPECT_EQ(details.lines()[1], "  File offset  = 0x0000001F");
}

TEST_F(GraphicsEntries, RefusedFilesAndFilesWithoutAReaderWriteNothing)
{
    GfxFileBuilder file = SampleFile();
    file.header.productType = 2;
    OpenGfx refused(file.build());
    LineCapture list;
    EXPECT_FALSE(ListRecords(refused.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF));
    EXPECT_FALSE(ShowRecordDetails(refused.doc(), list.handle(), 26, DUMP_FORMATTED));
    EXPECT_FALSE(CheckGraphicsCorruption(refused.doc(), list.handle()));
    EXPECT_EQ(g_hCorruptionList, nullptr);
    EXPECT_EQ(FindGraphicsRecordOffset(refused.doc(), 0), GFX_NO_RECORD);

    OpenGfx detached(SampleFile().build());
    // The destructor of OpenGfx detaches once more, so a second detach has to be harmless.
    DetachReadAhead(detached.doc());
    EXPECT_FALSE(ListRecords(detached.doc(), list.handle(), DUMP_FORMATTED, 0xFFFFFFFF, 0xFFFFFFFF));
    EXPECT_FALSE(CheckGraphicsCorruption(detached.doc(), list.handle()));
    EXPECT_FALSE(ShowRecordDetails(nullptr, list.handle(), 26, DUMP_HEX));
    EXPECT_EQ(g_hCorruptionList, nullptr);
    // The calls above that take a list all got this one, so a single check at the end covers them.
    EXPECT_TRUE(list.lines().empty());
}

TEST_F(GraphicsEntries, DetailsFindTheRecordAtTheOffsetOfTheItemData)
{
    GfxFileBuilder file;
    file.header.docOffset = 0x1234;
    file.records.rec(2, RECORD_PEN_SIZE, 0, {1, 0, 2, 0});
    OpenGfx gfx(file.build());
    LineCapture details;
    // The high bit is a flag on top of the offset and has to be dropped: 40001234h must open the
    // record at 1234h. The file has no Start record, so details must also work without one.
    ShowRecordDetails(gfx.doc(), details.handle(), 0x40001234, DUMP_FORMATTED);
    EXPECT_EQ(details.lines()[0], "Button Class Record at File Offset 1234h (4660) ");
}
}
