#include "record_runs.h"

#include "inspector/graphics/colour_list.h"

namespace {
using namespace record_runs;
using ColourRecords = GfxTest;

TEST_F(ColourRecords, AColourListIsFourLabelledLinesOrANumberedList)
{
    struct Case
    {
        WORD count;
        BYTE wide;
        Bytes bytes;
        Lines lines;
    };
    const Case cases[] = {
        {0, 0, {}, {"Colors:"}},
        {1, 0, {1, 2, 3, 4}, {"Colors:", "  Red:       1h (    1) ", "  Green:     2h (    2) ", "  Blue:      3h (    3) ",
                              "  Trans:     4h (    4) "}},
        {1, 1, {0x34, 0x12, 0, 1, 0, 0, 0xFF, 0xFF},
         {"Colors:", "  Red:    1234h ( 4660) ", "  Green:   100h (  256) ", "  Blue:      0h (    0) ",
          "  Trans:  ffffh (65535) "}},
        {3, 0, {1, 2, 3, 4, 0x10, 0x20, 0x30, 0x40, 0xFF, 0, 0, 0x80},
         {"Colors:", "  3 Colors Defined", "    1. R:  1h (  1) G:  2h (  2) B:  3h (  3) T:  4h (  4)",
          "    2. R: 10h ( 16) G: 20h ( 32) B: 30h ( 48) T: 40h ( 64)",
          "    3. R: ffh (255) G:  0h (  0) B:  0h (  0) T: 80h (128)"}},
    };
    for (const Case& c : cases) {
        ResetGfxDecoder();
        OpenGfx gfx(c.bytes);
        LineCapture list;
        StartDirectRun(gfx, list.handle());
        g_gfxRecordEnd = static_cast<DWORD>(c.bytes.size());
        DumpColorList("Colors", c.count, c.wide);
        EXPECT_EQ(list.lines(), c.lines);
        EXPECT_EQ(g_gfxPos, c.bytes.size());
        EXPECT_STREQ(g_gfxIndent, "");
    }
}

TEST_F(ColourRecords, PalettesNumberTheirEntriesFromTheStartIndex)
{
    GfxFileBuilder palette = FileWith(RECORD_COLOR_PALETTE, ByteWriter().u16(16).u16(2).raw({1, 2, 3, 4, 5, 6, 7, 8}).bytes);
    EXPECT_EQ(DetailRun(palette, 0).lines,
              (Lines{"Color Palette: ", "Record Length = ch (12) ", "  Starting Color Index =   10h (   16) ",
                     "  Number of Entries =    2h (    2) ",
                     "  16: R  1h (  1) G  2h (  2) B  3h (  3) T  4h (  4) ",
                     "  17: R  5h (  5) G  6h (  6) B  7h (  7) T  8h (  8) "}));
    EXPECT_EQ(ListRun(palette).lines, (Lines{"Color Palette: ", "End LXG Data: "}));

    GfxFileBuilder empty = FileWith(RECORD_COLOR_PALETTE, ByteWriter().u16(0).u16(0).bytes);
    EXPECT_EQ(ListRun(empty).lines,
              (Lines{"Color Palette: ", "Number of entries    0h (    0) is out of range.", "End LXG Data: "}));

    GfxFileBuilder wide = FileWith(RECORD_DP_COLOR_PALETTE, ByteWriter().u16(0xFFFF).u16(1).u16(0x1234).u16(0).u16(0xFFFF).u16(9).bytes);
    EXPECT_EQ(DetailRun(wide, 0).lines,
              (Lines{"Double Precision Color Palette: ", "Record Length = ch (12) ",
                     "    Starting Color Index = ffffh (65535) ", "    Number of Entries =    1h (    1) ",
                     "    65535: R 1234h ( 4660) G    0h (    0) B ffffh (65535) T    9h (    9) "}));
}

TEST_F(ColourRecords, ColourTransfersShowKnownFunctionsAndSkipOthersByTheirSignedLength)
{
    // Warmth, then an unknown type of length 3, then one of length 0x90 (skips
    // nothing, so its "data" is read as the next function: contrast).
    Bytes body = ByteWriter()
                     .u16(4)
                     .u8(3).u8(4).u32(0x10)
                     .u8(7).u8(3).raw({9, 9, 9})
                     .u8(7).u8(0x90)
                     .u8(1).u8(4).u32(0xFFFFFFFF)
                     .bytes;
    GfxFileBuilder file = FileWith(RECORD_COLOR_TRANSFER, body);
    EXPECT_EQ(DetailRun(file, 0).lines,
              (Lines{"Color Transfer: ", "Record Length = 15h (21) ", "    Number of Color Transfer Functions = 4 ",
                     "        Warmth Function ", "        Warmth Adjustment =       10h (        16) ",
                     "        Contrast Function ", "        Contrast Adjustment = ffffffffh (4294967295) "}));
    // Lines that depend on the filter, not on the list mode.
    EXPECT_EQ(ListRun(file).lines, (Lines{"Color Transfer: ", "    Number of Color Transfer Functions = 4 ",
                                          "        Warmth Function ", "        Contrast Function ", "End LXG Data: "}));
    EXPECT_EQ(ListRun(file, 0xFFFFFFFF, ~DWORD{1 << (RECORD_COLOR_TRANSFER - 1)}).lines, (Lines{"End LXG Data: "}));
    EXPECT_EQ(CorruptionRun(file), Lines{});
}

TEST_F(ColourRecords, PenAndBrushColoursHoldOneColourOfBytesOrWords)
{
    EXPECT_EQ(DetailRun(FileWith(RECORD_PEN_FORE_COLOR, {1, 2, 3, 4}), 0).lines,
              (Lines{"Pen ForegroundColor: ", "Record Length = 4h (4) ", "  Pen Foreground Color:",
                     "    Red:       1h (    1) ", "    Green:     2h (    2) ", "    Blue:      3h (    3) ",
                     "    Trans:     4h (    4) "}));
    Lines wide = DetailRun(FileWith(RECORD_DP_PEN_FORE_COLOR, ByteWriter().u16(1).u16(2).u16(3).u16(0x1234).bytes), 0).lines;
    EXPECT_EQ(wide.front(), "Double Precision Pen Foreground Color: ");
    EXPECT_EQ(wide.back(), "    Trans:  1234h ( 4660) ");
    Lines brush = DetailRun(FileWith(RECORD_DP_BRUSH_BACK_COLOR, ByteWriter().u16(1).u16(2).u16(3).u16(4).bytes), 0).lines;
    EXPECT_EQ(brush[0], "Double Precision Brush Background Color: ");
    EXPECT_EQ(brush[2], "  Brush Background Color:");
    EXPECT_EQ(CorruptionRun(FileWith(RECORD_PEN_FORE_COLOR, {1, 2, 3, 4, 5, 6})),
              (Lines{"Expected Record Length of 4, got 6.",
                     "Warning:  All data not read in previous record, 2 bytes left over."}));
}

TEST_F(ColourRecords, BrushForeColoursReadTheirColoursAndOneFewerPositions)
{
    GfxFileBuilder none = FileWith(RECORD_BRUSH_FORE_COLOR, {0, 1, 2, 3, 4});
    EXPECT_EQ(DetailRun(none, 0).lines,
              (Lines{"Brush Foreground Color: ", "Record Length = 5h (5) ", "  Gradient Type =     0h (    0) - None ",
                     "  Brush Foreground Color(s):", "    Red:       1h (    1) ", "    Green:     2h (    2) ",
                     "    Blue:      3h (    3) ", "    Trans:     4h (    4) ",
                     "  Position Array:  ( 0 element(s) ) "}));
    EXPECT_EQ(CorruptionRun(none), Lines{});

    GfxFileBuilder polygonal =
        FileWith(RECORD_BRUSH_FORE_COLOR, ByteWriter().u8(2).u16(3).fill(12, 0x11).u16(100).u16(200).bytes);
    EXPECT_EQ(DetailRun(polygonal, 0).lines,
              (Lines{"Brush Foreground Color: ", "Record Length = 13h (19) ",
                     "  Gradient Type =     2h (    2) - Polygonal (convergent polygons) ",
                     "  Brush Foreground Color(s):", "    3 Colors Defined",
                     "      1. R: 11h ( 17) G: 11h ( 17) B: 11h ( 17) T: 11h ( 17)",
                     "      2. R: 11h ( 17) G: 11h ( 17) B: 11h ( 17) T: 11h ( 17)",
                     "      3. R: 11h ( 17) G: 11h ( 17) B: 11h ( 17) T: 11h ( 17)",
                     "  Position Array:  ( 2 element(s) ) ", "1    : 100 ", "2    : 200 "}));
    EXPECT_EQ(CorruptionRun(polygonal), Lines{});

    GfxFileBuilder unknown = FileWith(RECORD_BRUSH_FORE_COLOR, ByteWriter().u8(0xFF).u16(1).raw({1, 2, 3, 4}).bytes);
    Lines lines = DetailRun(unknown, 0).lines;
    EXPECT_EQ(lines[2], "Gradient Type ffffffffh (   -1) is out of range.");
    EXPECT_EQ(lines[3], "  Gradient Type =  ffffh (65535) - Unknown ");

    // A gradient without colours has no positions to read.
    GfxFileBuilder noColours = FileWith(RECORD_BRUSH_FORE_COLOR, ByteWriter().u8(1).u16(0).bytes);
    EXPECT_EQ(DetailRun(noColours, 0).lines.back(), "  Position Array:  ( 0 element(s) ) ");
    EXPECT_EQ(CorruptionRun(noColours), Lines{});
}

TEST_F(ColourRecords, BrushGradientsShowTheirAnchorAndGranularity)
{
    GfxFileBuilder plain = FileWith(RECORD_BRUSH_GRADIENT, ByteWriter().u32(0x002D8000).u16(10).u16(20).u8(0).bytes);
    EXPECT_EQ(DetailRun(plain, 0).lines,
              (Lines{"Brush Gradient: ", "Record Length = 9h (9) ", "    Gradient Angle = 002d.8000h (i:   45 f:32768) ",
                     "    Horizontal Gradient Reference = a (10) ", "    Vertical Gradient Reference = 14 (20) ",
                     "    Gradient Anchored to Object ", "    Granularity Flag is Not Set "}));
    EXPECT_EQ(ListRun(plain).lines, (Lines{"Brush Gradient: ", "End LXG Data: "}));

    GfxFileBuilder anchored = FileWith(
        RECORD_DP_BRUSH_GRADIENT,
        ByteWriter().u32(0).u16(1).u16(2).u8(0xC0).u32(0xFFFFFFF6).u32(20).u32(30).u32(40).bytes);
    EXPECT_EQ(DetailRun(anchored, 0).lines,
              (Lines{"Double Precision Brush Gradient: ", "Record Length = 19h (25) ",
                     "    Gradient Angle = 0000.0000h (i:    0 f:00000) ", "    Horizontal Gradient Reference = 1 (1)",
                     "    Vertical Gradient Reference = 2 (2)", "    Gradient Anchored to the Following Extents: ",
                     "    Gradient Extents: ", "Left Edge (X)   = fffffff6h (  -10) ", "Right Edge (X)  =   1eh (   30) ",
                     "Bottom Edge (Y) =   14h (   20) ", "Top Edge (Y)    =   28h (   40) ",
                     "    Granularity Flag is Set "}));
    EXPECT_EQ(CorruptionRun(anchored), Lines{});
}

// Counts that claim more than the record holds stop at its end.
TEST_F(ColourRecords, CountsNeverReadPastTheRecord)
{
    const GfxFileBuilder files[] = {
        FileWith(RECORD_COLOR_PALETTE, ByteWriter().u16(0).u16(0xFFFF).raw({1, 2, 3, 4}).bytes),
        FileWith(RECORD_DP_COLOR_PALETTE, ByteWriter().u16(0).u16(0xFFFF).fill(12).bytes),
        FileWith(RECORD_COLOR_TRANSFER, ByteWriter().u16(0xFFFF).u8(7).u8(0x7F).bytes),
        FileWith(RECORD_BRUSH_FORE_COLOR, ByteWriter().u8(3).u16(0xFFFF).fill(6).bytes),
    };
    for (const GfxFileBuilder& file : files) {
        Lines walk = CorruptionRun(file);
        for (const std::string& line : walk)
            EXPECT_EQ(line.find("Read past end"), std::string::npos) << line;
        EXPECT_LT(DetailRun(file, 0).lines.size(), 20u);
    }
}
}
