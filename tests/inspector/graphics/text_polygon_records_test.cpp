/*
 * Checks what is printed for text line, text path, chart data, compound polygon and text block
 * records, and which of their values count as corruption. The record under test follows a Start
 * record, so it has index 1, the number passed to DetailRun. DetailRun gives the full field
 * listing, ListRun one title per record and CorruptionRun the errors alone. Multi-byte numbers in
 * the bodies are little-endian.
 */
#include "record_runs.h"

#include "inspector/docformat/dump_sinks.h"

namespace {
using namespace record_runs;
using TextPolygonRecords = GfxTest;

// Text flags, reference point, alignments and baseline angle after a header.
Bytes TextLineBody(const Bytes& header, WORD flags, BYTE vertical)
{
    // Twelve bytes follow the header: flags, the point (5, 6), horizontal code 1, which prints as
    // Center, the given vertical code and the angle 45. A two-byte header therefore makes a
    // 14-byte record, a 14-byte one a 26-byte record.
    return ByteWriter().raw(header).u16(flags).u16(5).u16(6).u8(1).u8(vertical).u32(45).bytes;
}

GfxFileBuilder SingleFileWith(BYTE type, const Bytes& body)
{
    GfxFileBuilder file = FileAfterStart(0, {0, 0, 100, 100});
    file.records.rec(BUTTON, type, 0, body);
    return file;
}

TEST_F(TextPolygonRecords, ATextLineShowsItsReferencePointThroughTheTransform)
{
    struct Case
    {
        const char* name;
        Bytes body;
        Lines lines;
    };
    // Each translation element is a fraction word followed by a 32-bit whole part, so this moves
    // by (10, 20) and the point (5, 6) lands at (15, 26), printed as a second number per axis.
    const Bytes translation = ByteWriter().u16(0x0002).u16(0).u32(10).u16(0).u32(20).bytes;
    const Case cases[] = {
        {"identity: one number per axis",
         TextLineBody({0, 0}, 0x8000, 3),
         {"Text Line: ", "Record Length = eh (14) ", "  Characterization Flag =    0h ",
          "          Ref Point X:  =    5h (    5) ", "          Ref Point Y:  =    6h (    6) ",
          "    Text is mirrored over baseline ", "    Horizontal Justification = ", "Center ",
          "    Vertical Justification = ", "BaseLine ", "      Baseline Angle =   2dh (   45) "}},
        {"translation: the value and where it lands",
         TextLineBody(translation, 0x4000, 7),
         {"Text Line: ", "Record Length = 1ah (26) ", "  Characterization Flag =    2h ",
          "    Entity is to be Translated ", "    Translation Elements: ",
          "      Tx =        ah.   0h (i:        10 f:0)", "      Ty =       14h.   0h (i:        20 f:0)",
          "  Vertical Alignment    7h (    7) is out of range.",
          "          Ref Point X:  =    5h (    5)     fh (   15) ",
          "          Ref Point Y:  =    6h (    6)    1ah (   26) ", "    Text is mirrored along baseline ",
          "    Horizontal Justification = ", "Center ", "    Vertical Justification = ", "Undefined ",
          "      Baseline Angle =   2dh (   45) "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GfxFileBuilder file = SingleFileWith(RECORD_TEXT_LINE, c.body);
        EXPECT_EQ(DetailRun(file, 1).lines, c.lines);
        // Vertical code 7 is called out of range in the detail lines, yet it must not be reported
        // as corruption.
        EXPECT_EQ(CorruptionRun(file), Lines{});
    }
}

TEST_F(TextPolygonRecords, ATextPathReadsItsJustificationOnlyWhenTheRecordHoldsOne)
{
    // The flag word packs both alignments: in 8018h the 18h prints as Full and the zero low bits
    // as Top. In 0105h below, the low 5 is the vertical code out of range, and zero horizontal
    // bits print as Left. Without a justification in the record, 0 is shown.
    GfxFileBuilder flagsOnly = SingleFileWith(RECORD_TEXT_PATH, ByteWriter().u16(0).u16(0x8018).bytes);
    EXPECT_EQ(DetailRun(flagsOnly, 1).lines,
              (Lines{"Text Path: ", "Record Length = 4h (4) ", "  Characterization Flag =    0h ",
                     "  Text Flags = 8018h (32792) ", "    Display path ", "    Horizontal Justification = ",
                     "Full ", "    Vertical Alignment = ", "Top ", "  Path Justification = 0 (0%) "}));

    // Rotation and translation make a 34-byte header; the record ends after the flags.
    ByteWriter header;
    // The header takes 2 + 20 + 6 + 6 = 34 bytes, and the flag word makes the record 36. Its total
    // length alone would suggest room for a justification, so the test for one has to use the
    // header's real length: 36 - 34 - 2 leaves 0.
    header.u16(0x0012).fill(20).u16(0).u32(0).u16(0).u32(0);
    GfxFileBuilder longHeader = SingleFileWith(RECORD_TEXT_PATH, header.u16(0x0105).bytes);
    EXPECT_EQ(CorruptionRun(longHeader), Lines{});
    Lines tail = DetailRun(longHeader, 1).lines;
    const Lines expectedTail = {"  Vertical Alignment    5h (    5) is out of range.", "  Text Flags = 105h (261) ",
                                "    Text is mirrored along along ", "    Horizontal Justification = ", "Left ",
                                "    Vertical Alignment = ", "Undefined ", "  Path Justification = 0 (0%) "};
    ASSERT_GE(tail.size(), expectedTail.size());
    EXPECT_EQ(Lines(tail.end() - static_cast<long>(expectedTail.size()), tail.end()), expectedTail);
}

TEST_F(TextPolygonRecords, PathJustificationIsAPercentageOf65535)
{
    struct Case
    {
        WORD justification;
        const char* line;
    };
    // The results fit whole-number division by 655: 65535 gives 100, 32768 gives 50, 655 gives 1
    // and 654 gives 0. Rounding 654 * 100 / 65535 = 0.998 would give 1, and truncating 655 * 100 /
    // 65535 = 0.9995 would give 0, so the two neighbours together pin the rule.
    const Case cases[] = {
        {65535, "  Path Justification = 65535 (100%) "},
        {655, "  Path Justification = 655 (1%) "},
        {654, "  Path Justification = 654 (0%) "},
        {32768, "  Path Justification = 32768 (50%) "},
    };
    for (const Case& c : cases) {
        GfxFileBuilder file = SingleFileWith(RECORD_TEXT_PATH, ByteWriter().u16(0).u16(0).u16(c.justification).bytes);
        Lines lines = DetailRun(file, 1).lines;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.line);
    }
}

TEST_F(TextPolygonRecords, ChartDataNamesItsVersionAndDumpsTheRest)
{
    struct Case
    {
        BYTE id;
        const char* version;
    };
    // Ids 0 and 7 lie on either side of the named range 1 to 3. The dump starts after the id byte,
    // so only three bytes show.
    const Case cases[] = {{1, "Version 1 "}, {2, "Version 2 "}, {3, "Version 3 "}, {0, "Unknown "}, {7, "Unknown "}};
    for (const Case& c : cases) {
        GfxFileBuilder file = SingleFileWith(RECORD_CHART_DATA, {c.id, 0x41, 0x42, 0x43});
        EXPECT_EQ(DetailRun(file, 1).lines,
                  (Lines{"Chart Data: ", "Record Length = 4h (4) ", "  Chart Data ID = ", c.version,
                         "0000- 41 42 43 00 00 00 00 00  00 00 00 00 00 00 00 00   ABC..... ........"}));
    }
}

TEST_F(TextPolygonRecords, ACompoundPolygonIsItsHeaderAlone)
{
    GfxFileBuilder file = SingleFileWith(RECORD_COMPOUND_POLYGON, {0x00, 0x20});
    EXPECT_EQ(DetailRun(file, 1).lines, (Lines{"Compound Polygon: ", "Record Length = 2h (2) ",
                                               "Characterization Flag = 2000h ", "  Entity is to be Filled "}));
    EXPECT_EQ(ListRun(file).lines, (Lines{"Start LXG Data: ", "Compound Polygon: "}));
}

// The precision of the file's Start record, in the list, the walk and the details.
TEST_F(TextPolygonRecords, TextBlockAreasAreReadAndCheckedInTheFilesPrecision)
{
    struct Case
    {
        const char* name;
        BYTE precision;
        std::vector<uint32_t> extents;
        std::vector<uint32_t> area;
        Lines lines;
        const char* error;
    };
    // An area is given as left, bottom, right, top but printed as left, right, bottom, top. Right
    // is 200 against a limit of 100. Double precision uses 32 bits with a 16-bit fraction:
    // 00018000h is 1.5, so the width is 200 - 1.5 = 198.5, printed as 00c6.8000h.
    const Case cases[] = {
        {"single precision",
         0,
         {0, 0, 100, 100},
         {1, 2, 200, 3},
         {"Text Block: ", "Record Length = ah (10) ", "  Characterization Flag =    0h ", "  Text Block Area: ",
          "    Left Edge (X)   =    1h (    1) ", "    Right Edge (X)  =   c8h (  200) ",
          "    Bottom Edge (Y) =    2h (    2) ", "    Top Edge (Y)    =    3h (    3) ",
          "Text Block Area:      Text Block Area   c8h (  200) is out of range.", "  Text Block Size: ",
          "    Width (X)   =   c7h (  199) ", "    Height (Y)  =    1h (    1) "},
         "Text Block Area:      Text Block Area   c8h (  200) is out of range."},
        {"double precision",
         1,
         {0, 0, 0x00640000, 0x00640000},
         {0x00018000, 0x00020000, 0x00C80000, 0x00030000},
         {"Text Block: ", "Record Length = 12h (18) ", "  Characterization Flag =    0h ", "  Text Block Area: ",
          "    Left Edge (X)   = 0001.8000h (i:    1 f:32768) ", "    Right Edge (X)  = 00c8.0000h (i:  200 f:00000) ",
          "    Bottom Edge (Y) = 0002.0000h (i:    2 f:00000) ", "    Top Edge (Y)    = 0003.0000h (i:    3 f:00000) ",
          "Text Block Area:        00c8.0000h (i:  200 f:00000) is out of range.", "  Text Block Size: ",
          "    Width (X)   = 00c6.8000h (i:  198 f:32768) ", "    Height (Y)  = 0001.0000h (i:    1 f:00000) "},
         "Text Block Area:        00c8.0000h (i:  200 f:00000) is out of range."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GfxFileBuilder file = FileAfterStart(c.precision, c.extents);
        Bytes body = Concat({Words({0}), Coords(c.precision, c.area)});
        file.records.rec(BUTTON, RECORD_TEXT_BLOCK, 0, body).rec(BUTTON, RECORD_END, 0, {});
        RunLines details = DetailRun(file, 1);
        EXPECT_EQ(details.lines, c.lines);
        ItemData plain(c.lines.size(), 0);
        // Element 8 is the out-of-range message, the one line with item data. Record 0 is Start, 1
        // the text block and 2 End, so the offset kept is where the text block ends, not where it
        // begins.
        plain[8] = (file.recordOffset(2) & LINE_TARGET_MASK) | LINE_ERROR;
        EXPECT_EQ(details.itemData, plain);
        EXPECT_EQ(CorruptionRun(file), Lines{c.error});
        EXPECT_EQ(ListRun(file).lines, (Lines{"Start LXG Data: ", "Text Block: ", "End LXG Data: "}));
    }
}
}
