/*
 * Checks the pen and brush record handlers by building small files from raw body bytes and
 * comparing the lines of three kinds of run. FieldLines gives the details of one record, ListRun
 * the list with the record offset behind each line, and CorruptionRun the complaints about lengths
 * and reads. A handler must read exactly the bytes its record holds: an empty corruption run
 * proves that, so the tests pair it with the details. The name lookups are also called directly.
 */
#include "record_runs.h"

#include "inspector/graphics/pen_brush_records.h"

namespace {
using namespace record_runs;

using PenBrushRecords = GfxTest;

// Named values need not be contiguous: line cap 10 is Arrow while 3 is already Custom. The pattern
// suffix carries its own leading dash and closing blank, so it can follow a printed number
// directly.
TEST_F(PenBrushRecords, NamesComeFromTheirTablesAndEveryOtherValueIsCustom)
{
    EXPECT_STREQ(PenStyleName(0), "solid [291,0]");
    EXPECT_STREQ(PenStyleName(7), "three dots [18,55,18,55,18,127]");
    EXPECT_STREQ(PenStyleName(14), "big big little dash [255,73,266,73,73,73]");
    EXPECT_STREQ(PenStyleName(16), "User defined (custom)");
    EXPECT_STREQ(PatternSuffix(1), " - 50% gray ");
    EXPECT_STREQ(PatternSuffix(31), " - arches ");
    EXPECT_STREQ(PatternSuffix(32), " - User defined (custom) ");
    EXPECT_STREQ(LineCapName(2), "Square");
    EXPECT_STREQ(LineCapName(10), "Arrow");
    EXPECT_STREQ(LineCapName(3), "Custom");
    EXPECT_STREQ(LineJoinName(3), "Round");
    EXPECT_STREQ(LineJoinName(4), "Custom");
}

TEST_F(PenBrushRecords, DetailsShowEveryField)
{
    struct Case
    {
        BYTE type;
        Bytes body;
        Lines lines;
    };
    // Body words are stored low byte first: 0x2C, 1 is 0x012C, or 300. The fixed pen width 0,
    // 0x80, 1, 0 is 0x00018000, printed as whole part 1 and fraction 32768, which is 1.5. The
    // backup colour bytes 1, 2, 3 are shown in reverse order. A tile flag of 1 is followed by a
    // name ending in zero; with flag 0 the record stops at the flag.
    const Case cases[] = {
        {RECORD_PEN_STYLE_DEFINITION, {3, 0, 2, 0, 10, 0, 5, 0, 20, 0, 6, 0},
         {"    Pen Style Index = 3 ", "    Number of Pen Style Pairs = 2 ", "    On Segment   =    ah (   10) ",
          "    Off Segment  =    5h (    5) ", "    On Segment   =   14h (   20) ", "    Off Segment  =    6h (    6) "}},
        {RECORD_PATTERN_DEFINITION, {4, 0, 2, 0, 0x2C, 1, 0x58, 2},
         {"    Pattern Index =     4 ", "    2 Resolution Thresholds ", "        1:    Resolution Threshold =   300 ",
          "        2:    Resolution Threshold =   600 "}},
        {RECORD_PEN_STYLE, {7, 0}, {"        Pen Style  =   7 - three dots [18,55,18,55,18,127] "}},
        {RECORD_PEN_STYLE, {16, 0}, {"        Pen Style  =  16 - User defined (custom) "}},
        {RECORD_PEN_PATTERN, {8, 0}, {"  Pen Pattern =     8h (    8) - lines 1 "}},
        {RECORD_BRUSH_PATTERN, {1, 0}, {"  Brush Pattern =     1h (    1) - 50% gray "}},
        {RECORD_BRUSH_PATTERN, {32, 0}, {"  Brush Pattern =    20h (   32) - User defined (custom) "}},
        {RECORD_PEN_SIZE, {3, 0, 4, 0}, {"  Pen Width  =     3h (    3) ", "  Pen Height =     4h (    4) "}},
        {RECORD_DP_PEN_SIZE, {0, 0x80, 1, 0, 0, 0, 2, 0},
         {"    Pen Width = 0001.8000h (i:    1 f:32768) ", "    Pen Height = 0002.0000h (i:    2 f:00000) "}},
        {RECORD_LINE_CAP, {10, 3},
         {"        Initial Line Cap Style   =  10 - Arrow ", "        Terminal Line Cap Style   =   3 - Custom "}},
        {RECORD_LINE_JOIN, {2}, {"        Line Join Style  =   2 - Miter "}},
        {RECORD_LINE_JOIN, {4}, {"Line Join Style    4h (    4) is out of range.", "        Line Join Style  =   4 - Custom "}},
        {RECORD_TEXTURE_DEFINITION, {5, 0, 1, 2, 3, 1, 'a', 'b', 'c', 0},
         {"  Texture Index = 0x0005 (    5) ", "  RGB Backup color = (0x03, 0x02, 0x01)", "  Tile Flag = 0x01 (  1) ",
          "  Name=abc"}},
        {RECORD_TEXTURE_DEFINITION, {5, 0, 1, 2, 3, 0},
         {"  Texture Index = 0x0005 (    5) ", "  RGB Backup color = (0x03, 0x02, 0x01)", "  Tile Flag = 0x00 (  0) "}},
        {RECORD_BRUSH_TEXTURE, {9, 0, 1, 2, 0, 3, 0},
         {"    Brush Texture Index = 0x0009 (    9) ", "    Style = 0x01 (  1) ",
          "    Number Tiles = 0x0002 0x0003 (    2     3) "}},
        {RECORD_TEXTURE_ALIGNMENT, {1, 2, 0, 3, 0, 4, 0, 5, 0},
         {"    Alignment = 0x01 (  1) ", "    Horziontal Reference = 0x0002 (    2) ",
          "    Vertical Reference = 0x0003 (    3) ", "    Horziontal Object Reference = 0x0004 (    4) ",
          "    Vertical Object Reference = 0x0005 (    5) "}},
        {RECORD_PEN_TEXTURE, {0x34, 0x12}, {"    Pen Texture Index = 0x1234 ( 4660) "}},
    };
    for (const Case& c : cases) {
        GfxFileBuilder file = OneRecord(c.type, c.body);
        EXPECT_EQ(FieldLines(file, 0), c.lines) << std::hex << int(c.type);
        // No complaint means that no byte was left over and none was read past the record. Line
        // join 4 passes as well: its range message belongs to the details and the list, not to
        // this run.
        EXPECT_EQ(CorruptionRun(file), Lines{}) << int(c.type);
    }
}

// The index lines, the threshold count and the range message for a bad line join are printed in
// every run, so they appear in the list beneath their titles. The texture fields are printed only
// for details, so those records list as a title alone.
TEST_F(PenBrushRecords, ListsShowTitlesAndTheLinesPrintedInEveryRun)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, RECORD_PEN_STYLE_DEFINITION, 0, {3, 0, 1, 0, 10, 0, 5, 0})
        .rec(BUTTON, RECORD_PATTERN_DEFINITION, 0, {4, 0, 1, 0, 0x2C, 1, 0xAA, 0xBB})
        .rec(BUTTON, RECORD_LINE_JOIN, 0, {7})
        .rec(BUTTON, RECORD_TEXTURE_DEFINITION, 0, {5, 0, 1, 2, 3, 1, 'a', 0})
        .rec(BUTTON, RECORD_BRUSH_TEXTURE, 0, {9, 0, 1, 2, 0, 3, 0});
    RunLines list = ListRun(file);
    EXPECT_EQ(list.lines, (Lines{"Pen Style Definition: ", "    Pen Style Index = 3 ", "Pattern Definition: ",
                                 "    Pattern Index =     4 ", "    1 Resolution Thresholds ", "Line Join: ",
                                 "Line Join Style    7h (    7) is out of range.", "Texture Definition: ",
                                 "Brush Texture: "}));
    // Each line carries the offset of the record that printed it, so a record's offset repeats for
    // each of its lines: two for the pen style, three for the pattern, two for the line join and
    // one for each texture record.
    ItemData expected = {file.recordOffset(0), file.recordOffset(0), file.recordOffset(1), file.recordOffset(1),
                         file.recordOffset(1), file.recordOffset(2), file.recordOffset(2), file.recordOffset(3),
                         file.recordOffset(4)};
    EXPECT_EQ(list.itemData, expected);

    // Filtered out, the index lines still show; the titles do not.
    DWORD noDefinitions = ~((DWORD{1} << (RECORD_PEN_STYLE_DEFINITION - 1)) | (DWORD{1} << (RECORD_PATTERN_DEFINITION - 1)));
    // A record type owns bit type - 1 of the second mask. Both definition bits are cleared there,
    // and the first mask stays as it is in FILTER_ALL.
    Lines filtered = ListRun(file, FILTER_ALL.mask1, noDefinitions).lines;
    // Only the first three lines are compared, because the later records still pass the filter and
    // list with their titles.
    EXPECT_EQ(Lines(filtered.begin(), filtered.begin() + 3),
              (Lines{"    Pen Style Index = 3 ", "    Pattern Index =     4 ", "    1 Resolution Thresholds "}));
}

// The pattern handler reads the index, the count and one threshold, 6 of the 8 bytes, and leaves
// the pattern data 0xAA, 0xBB to be reported. The pen style has one byte more than its fixed
// length of 2, and the line cap one byte less.
TEST_F(PenBrushRecords, PatternDataIsLeftOverAndFixedLengthsAreChecked)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, RECORD_PATTERN_DEFINITION, 0, {4, 0, 1, 0, 0x2C, 1, 0xAA, 0xBB})
        .rec(BUTTON, RECORD_PEN_STYLE, 0, {1, 0, 0})
        .rec(BUTTON, RECORD_LINE_CAP, 0, {1});
    EXPECT_EQ(CorruptionRun(file), (Lines{"Warning:  All data not read in previous record, 2 bytes left over.",
                                 "Expected Record Length of 2, got 3.",
                                 "Warning:  All data not read in previous record, 1 bytes left over.",
                                 "Expected Record Length of 2, got 1.", "\nUnexpected EOF while reading data.\n"}));
}

TEST_F(PenBrushRecords, TextureDefinitionsReadNoFurtherThanTheirLength)
{
    struct Case
    {
        const char* what;
        Bytes body;
        Lines lines;
    };
    // The fixed fields take 2 + 3 + 1 = 6 bytes, and the name may use only what the record length
    // leaves. In the first case that is 2 bytes without a closing zero, so the name stops at "ab".
    // In the second, the three bytes after the zero are skipped and raise no left-over warning.
    const Case cases[] = {
        {"a name that runs on past the record is cut at its end", {5, 0, 1, 2, 3, 1, 'a', 'b'},
         {"  Texture Index = 0x0005 (    5) ", "  RGB Backup color = (0x03, 0x02, 0x01)", "  Tile Flag = 0x01 (  1) ",
          "  Name=ab"}},
        {"bytes after the name are passed over", {5, 0, 1, 2, 3, 1, 'a', 0, 9, 9, 9},
         {"  Texture Index = 0x0005 (    5) ", "  RGB Backup color = (0x03, 0x02, 0x01)", "  Tile Flag = 0x01 (  1) ",
          "  Name=a"}},
    };
    for (const Case& c : cases) {
        GfxFileBuilder file = OneRecord(RECORD_TEXTURE_DEFINITION, c.body);
        // This record shows where reading stopped: a name that ran on would swallow its header,
        // and a skip of the wrong size would misread it. Either would spoil the empty corruption
        // run.
        file.records.rec(BUTTON, RECORD_PEN_TEXTURE, 0, {1, 0});
        EXPECT_EQ(FieldLines(file, 0), c.lines) << c.what;
        EXPECT_EQ(CorruptionRun(file), Lines{}) << c.what;
    }

    // Shorter than its fixed fields: the fields overrun, but no skip swallows
    // the records after it.
    GfxFileBuilder shortRecord = OneRecord(RECORD_TEXTURE_DEFINITION, {5, 0, 1});
    shortRecord.records.rec(BUTTON, RECORD_PEN_TEXTURE, 0, {1, 0}).rec(BUTTON, RECORD_PEN_STYLE, 0, {0, 0});
    // Both later titles must appear, so the walk has to go on from the end given by the short
    // record's length and not from where its fields stopped reading.
    EXPECT_EQ(ListRun(shortRecord).lines, (Lines{"Texture Definition: ", "Pen Texture: ", "Pen Style: "}));
    // Six bytes of fixed fields are read from a body of three, which gives the 3 extra bytes in
    // the message. Only the first line is compared.
    EXPECT_EQ(CorruptionRun(shortRecord).front(), "Error:  Read past end of last record, 3 extra bytes read.");
}
}
