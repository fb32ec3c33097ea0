/*
 * Checks how lines, curves, rectangles, arcs, charts, clips and groups are printed, listed and
 * tested for range. A body opens with a characterization word, which may bring transform values,
 * except for the horizontal and vertical lines, which start with coordinates. The start record
 * written first sets the coordinate precision and the extents, so it decides both how later bodies
 * are read and which points are out of range. Detail views show values before and after a
 * transform, while sizes come from the values as read.
 */
#include "record_runs.h"

namespace {
using namespace record_runs;

using GeometryRecords = GfxTest;

constexpr WORD FILLED = 0x2000;
constexpr WORD HAS_SCALE = 0x0008;
constexpr WORD HAS_TRANSLATION = 0x0002;

// A characterization header of flags alone, or with a translation of whole units.
Bytes Plain(WORD flags = 0)
{
    return ByteWriter().u16(flags).bytes;
}

Bytes Translated(uint32_t tx, uint32_t ty)
{
    // A translation takes six bytes for each axis: a 16-bit fraction, here zero, then the 32-bit
    // whole part.
    return ByteWriter().u16(HAS_TRANSLATION).u16(0).u32(tx).u16(0).u32(ty).bytes;
}

Bytes Scaled(uint32_t sx, uint32_t sy)
{
    // The factors are 16.16 values, so 0x20000 doubles a coordinate.
    return ByteWriter().u16(HAS_SCALE).u32(sx).u32(sy).bytes;
}

const Lines TRANSLATION_LINES = {
    "    Characterization Flag =    2h ",
    "      Entity is to be Translated ",
    "Translation Elements: ",
};

TEST_F(GeometryRecords, PolylineVerticesShowTransformedValuesOnlyUnderATransform)
{
    // With no transform, a vertex line has one value for each axis and no column headings.
    GfxFileBuilder identity = AfterStart(RECORD_POLYLINE, Concat({Plain(), Words({2, 5, 6, 7, 8})}));
    EXPECT_EQ(FieldLines(identity, 1),
              (Lines{"  Characterization Flag =    0h ", "  Number of Vertices =    2h (    2) ",
                     "      1:      X: =    5h (    5)       Y: =    6h (    6) ",
                     "      2:      X: =    7h (    7)       Y: =    8h (    8) "}));

    // Moved by (10, 20), the vertex (5, 6) shows 5 + 10 = 15 and 6 + 20 = 26 beside the values
    // read. The last four lines are compared, which leaves out the transform's own lines.
    GfxFileBuilder moved = AfterStart(RECORD_POLYLINE, Concat({Translated(10, 20), Words({1, 5, 6})}));
    Lines lines = FieldLines(moved, 1);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Lines(lines.end() - 4, lines.end()),
              (Lines{"  Number of Vertices =    1h (    1) ",
                     "        Before Transformation         After Transformation ",
                     "       -----------------------       ---------------------- ",
                     "      1:      X: =    5h (    5)     fh (   15)       Y: =    6h (    6)    1ah (   26) "}));
}

TEST_F(GeometryRecords, ListRunsShowTitlesAndTheCountRangeLines)
{
    // The extents end at 1, so points at 500 lie outside. The list run checks counts instead of
    // points: one vertex is enough for a polyline but not for a polyspline, and a polycurve needs
    // more than zero.
    GfxFileBuilder file = FileAfterStart(0, {0, 0, 1, 1});
    file.records.rec(BUTTON, RECORD_POLYLINE, 0, Concat({Plain(), Words({1, 500, 500})}))
        .rec(BUTTON, RECORD_POLYSPLINE, 0, Concat({Plain(), Words({1, 500, 500})}))
        .rec(BUTTON, RECORD_POLYCURVE, 0, Concat({Plain(), Words({0})}));
    EXPECT_EQ(ListRun(file).lines, (Lines{"Start LXG Data: ", "Polyline: ", "Polyspline: ", "Number of vertices    1h (    1) is out of range.",
                                          "Polycurve: ", "Number of points    0h (    0) is out of range."}));
    // The corruption walk tests the points of all three.
    EXPECT_EQ(CorruptionRun(file),
              (Lines{"Point:      Point  1f4h (  500) is out of range.", "Point:      Point  1f4h (  500) is out of range.",
                     "Point:  Point  1f4h (  500) is out of range.", "Point:  Point  1f4h (  500) is out of range."}));
}

TEST_F(GeometryRecords, SplinesAndCurvesPrintEachPointPair)
{
    GfxFileBuilder spline = AfterStart(RECORD_POLYSPLINE, Concat({Plain(), Words({2, 1, 2, 3, 4})}));
    EXPECT_EQ(FieldLines(spline, 1),
              (Lines{"Characterization Flag =    0h ", "    Number of Vertices =    2h (    2) ", "    1:    ",
                     "X: =    1h (    1) ", "        Y: =    2h (    2) ", "    2:    ", "X: =    3h (    3) ",
                     "        Y: =    4h (    4) "}));
    // A node is six words: first control point, anchor, second control point, each as X then Y.
    GfxFileBuilder curve = AfterStart(RECORD_POLYCURVE, Concat({Plain(), Words({1, 1, 2, 3, 4, 5, 6})}));
    EXPECT_EQ(FieldLines(curve, 1),
              (Lines{"Characterization Flag =    0h ", "    Number of Nodes =    1h (    1) ", "    Node 1 ",
                     "        Ctrl 1 X: =    1h (    1) ", "        Ctrl 1 Y: =    2h (    2) ",
                     "        Anchor X: =    3h (    3) ", "        Anchor Y: =    4h (    4) ",
                     "        Ctrl 2 X: =    5h (    5) ", "        Ctrl 2 Y: =    6h (    6) "}));
}

TEST_F(GeometryRecords, RectanglesShowTheirTitleTwiceAndTheirSizeAsRead)
{
    // Corners (10, 20) and (110, 70) under a factor of 2, then the corner radii 4 and 3. The radii
    // have no transformed column, and the size is 110 - 10 = 100 by 70 - 20 = 50.
    const Bytes body = Concat({Scaled(0x20000, 0x20000), Words({10, 20, 110, 70, 4, 3})});
    Lines lines = FieldLines(AfterStart(RECORD_RECTANGLE, body), 1);
    const Lines tail = {
        "Rectangle: ",
        "                        Before Transformation        After Transformation ",
        "                      -----------------------      ---------------------- ",
        "        LLeft X:  =    ah (   10)    14h (   20) ",
        "        LLeft Y:  =   14h (   20)    28h (   40) ",
        "        URight X: =   6eh (  110)    dch (  220) ",
        "        URight Y: =   46h (   70)    8ch (  140) ",
        "Corner Radius: ",
        "        Horizontal Corner Radius =    4h (    4) ",
        "        Vertical Corner Radius   =    3h (    3) ",
        "Rectangle Size: ",
        "Width (X)   =   64h (  100) ",
        "Height (Y)  =   32h (   50) ",
    };
    ASSERT_GE(lines.size(), tail.size());
    EXPECT_EQ(Lines(lines.end() - static_cast<long>(tail.size()), lines.end()), tail);
    // The corners are checked where the transform takes them.
    EXPECT_EQ(CorruptionRun(AfterStart(RECORD_RECTANGLE, body, {0, 0, 200, 200})),
              Lines{"Rectangle:  Rectangle   dch (  220) is out of range."});
}

TEST_F(GeometryRecords, ArcsShowTheirClosureOnlyWhenFilled)
{
    auto arc = [](WORD flags, WORD closure) {
        // The record holds centre, radii, both offsets and the closure word in that order, but the
        // radii are printed after the offsets.
        return OneRecord(RECORD_ARC, Concat({Plain(flags), Words({50, 60, 7, 8, 1, 2, 3, 4, closure})}));
    };
    const Lines fields = {
        "  Center X:    =   32h (   50) ", "  Center Y:    =   3ch (   60) ", "  Beg Offset X:=    1h (    1) ",
        "  Beg Offset Y:=    2h (    2) ", "  End Offset X:=    3h (    3) ", "  End Offset Y:=    4h (    4) ",
        "  Horz Radius: =    7h (    7) ", "  Vert Radius: =    8h (    8) ",
    };
    Lines unfilled = {"  Characterization Flag =    0h "};
    unfilled.insert(unfilled.end(), fields.begin(), fields.end());
    // The closure word is in the body here as well; without the FILLED flag it is read without
    // being shown.
    EXPECT_EQ(FieldLines(arc(0, 1), 0), unfilled);
    Lines chord = FieldLines(arc(FILLED, 1), 0);
    EXPECT_EQ(chord.back(), "    Connect Ends to Each Other (Chord Closure) ");
    Lines wedge = FieldLines(arc(FILLED, 0), 0);
    EXPECT_EQ(wedge.back(), "    Connect Ends to Centerpoint (Wedge Closure) ");
}

TEST_F(GeometryRecords, ChartsLeaveTheirTypeForTheChartStylesAfterThem)
{
    // Makes a three-record file: start, chart, then chart style. Record 1 is the chart and record
    // 2 the style, whose last byte is the chart type it was written for.
    auto chartThenStyle = [](BYTE chartType, BYTE styleType) {
        GfxFileBuilder file = FileAfterStart(0, IN_VIEW);
        file.records.rec(BUTTON, RECORD_CHART, 0, Concat({Plain(), Words({10, 20, 110, 70}), {chartType, 0, 0}}))
            .rec(BUTTON, RECORD_CHART_STYLE, 0, Concat({Plain(), Words({10, 20, 110, 70}), {1, 0, 1, styleType}}));
        return file;
    };
    GfxFileBuilder org = chartThenStyle(2, 2);
    // The area is stored as left, bottom, right, top, while the lines pair the left and right
    // edges first.
    EXPECT_EQ(FieldLines(org, 1),
              (Lines{"  Characterization Flag =    0h ", "  Chart Area: ", "  Left Edge (X)   =    ah (   10) ",
                     "  Right Edge (X)  =   6eh (  110) ", "  Bottom Edge (Y) =   14h (   20) ",
                     "  Top Edge (Y)    =   46h (   70) ", "  Chart Type = ", "Organizational Chart", "  Chart Area Size: ",
                     "  Width (X)   =   64h (  100) ", "  Height (Y)  =   32h (   50) "}));
    EXPECT_EQ(g_chartType, 2);
    EXPECT_EQ(CorruptionRun(org), Lines{});
    // The detail of the style alone still knows the chart before it.
    g_chartType = 0;
    Lines style = FieldLines(org, 2);
    EXPECT_EQ(style.back(), "    Style OpCode Name = START, Number = 0h (0), Length = 1h (1)");
    // A style for type 2 after a chart of type 0 is reported; the matching pair above was not.
    EXPECT_EQ(CorruptionRun(chartThenStyle(0, 2)), Lines{"      Invalid chart type encountered."});
}

TEST_F(GeometryRecords, ClipsGroupsAndAxisLines)
{
    // The size is the difference of the edges with nothing added: 30 - 1 = 29 and 40 - 2 = 38.
    GfxFileBuilder region = AfterStart(RECORD_CLIP_REGION, Concat({Plain(), Words({1, 2, 30, 40})}));
    EXPECT_EQ(FieldLines(region, 1),
              (Lines{"Characterization Flag =    0h ", "Region Extents: ", "Left Edge (X)   =    1h (    1) ",
                     "Right Edge (X)  =   1eh (   30) ", "Bottom Edge (Y) =    2h (    2) ",
                     "Top Edge (Y)    =   28h (   40) ", "Clip Region Size: ", "Width (X)   =   1dh (   29) ",
                     "Height (Y)  =   26h (   38) "}));
    // The rest of a clip path is not decoded.
    GfxFileBuilder path = OneRecord(RECORD_CLIP_PATH, Concat({Plain(), {1, 2, 3}}));
    EXPECT_EQ(FieldLines(path, 0), Lines{"Characterization Flag =    0h "});
    // The three bytes after the flags word are not consumed, and the corruption run reports the
    // remainder of a record.
    EXPECT_EQ(CorruptionRun(path), Lines{"Warning:  All data not read in previous record, 3 bytes left over."});

    // The right edge of 999 is inside the extents used below, but a shift by one makes it 1000,
    // which is reported. The width stays 999 - 10 = 989.
    const Bytes group = Concat({Translated(1, 1), Words({10, 20, 999, 70})});
    Lines lines = FieldLines(AfterStart(RECORD_GROUP, group), 1);
    const Lines tail = {
        "  Group Area: ",
        "                   Before XForm        After XForm",
        "                  ------------------  -----------------",
        "    LLeft X:  =    ah (   10)     bh (   11) ",
        "    LLeft Y:  =   14h (   20)    15h (   21) ",
        "    URight X: =  3e7h (  999)   3e8h ( 1000) ",
        "    URight Y: =   46h (   70)    47h (   71) ",
        "  Group Area Size: ",
        "    Width (X)   =  3ddh (  989) ",
        "    Height (Y)  =   32h (   50) ",
    };
    ASSERT_GE(lines.size(), tail.size());
    EXPECT_EQ(Lines(lines.end() - static_cast<long>(tail.size()), lines.end()), tail);
    EXPECT_EQ(CorruptionRun(AfterStart(RECORD_GROUP, group, {0, 0, 999, 999})), Lines{"Rectangle:      Rectangle  3e8h ( 1000) is out of range."});

    // A horizontal line stores its Y first and then both X ends; a vertical line stores X first
    // and then both Y ends.
    EXPECT_EQ(FieldLines(OneRecord(RECORD_HORIZONTAL_LINE, Words({5, 1, 9})), 0),
              (Lines{"        Y:  =    5h (    5) ", "        X1: =    1h (    1) ", "        X2: =    9h (    9) "}));
    // Single precision coordinates are signed when shown: 0xFFFF is widened to ffffffffh, -1.
    EXPECT_EQ(FieldLines(OneRecord(RECORD_VERTICAL_LINE, Words({5, 0xFFFF, 9})), 0),
              (Lines{"        X:  =    5h (    5) ", "        Y1: = ffffffffh (   -1) ", "        Y2: =    9h (    9) "}));
}

TEST_F(GeometryRecords, DoublePrecisionLinesPrintSixteenSixteenValues)
{
    // The 1 in the start body selects 32-bit 16.16 coordinates for the records after it, so the
    // extents reach 0x640000 = 100.0 and 0x58000 prints as 5 with a fraction of 32768.
    GfxFileBuilder file = OneRecord(RECORD_START, StartBody(1, {0, 0, 0x640000, 0x640000}));
    file.records.rec(BUTTON, RECORD_HORIZONTAL_LINE, 0, ByteWriter().u32(0x58000).u32(0x10000).u32(0xFFFF0000).bytes);
    EXPECT_EQ(FieldLines(file, 1), (Lines{"        Y:  = 0005.8000h (i:    5 f:32768) ",
                                          "        X1: = 0001.0000h (i:    1 f:00000) ",
                                          "        X2: = ffff.0000h (i:   -1 f:00000) "}));
}

// Counts from the file end at the record's end: the next record is read
// where it starts.
TEST_F(GeometryRecords, CountsBeyondTheirRecordStopAtItsEnd)
{
    struct Case
    {
        BYTE type;
        Bytes body;  // a count of 5, and room for one element
    };
    // Each body is cut to the length of its single element, such as two words for a vertex, six
    // for a curve node and eight bytes for a capsule item.
    const Case cases[] = {
        {RECORD_POLYLINE, Concat({Plain(), Words({5, 1, 2})})},
        {RECORD_POLYSPLINE, Concat({Plain(), Words({5, 1, 2})})},
        {RECORD_POLYCURVE, Concat({Plain(), Words({5, 1, 2, 3, 4, 5, 6})})},
        {RECORD_PEN_STYLE_DEFINITION, Words({1, 5, 10, 5})},
        {RECORD_PATTERN_DEFINITION, Words({1, 5, 300})},
        {RECORD_OBJECT_CAPSULE, Concat({Plain(), Words({1, 1, 9, 9, 5}), Bytes(8, 1)})},
    };
    for (const Case& c : cases) {
        GfxFileBuilder file = AfterStart(c.type, c.body);
        // If the reader went on to the claimed five elements, it would eat into this record and
        // the walk would lose its place.
        file.records.rec(BUTTON, RECORD_PEN_SIZE, 0, {1, 0, 2, 0});
        // The walk passes over the excess count without a line, neither for the count nor for
        // bytes left over.
        EXPECT_EQ(CorruptionRun(file), Lines{}) << std::hex << int(c.type);
        EXPECT_EQ(ListRun(file).lines.back(), "Pen Size: ") << std::hex << int(c.type);
    }
    // The capsule was the last case: of the five items claimed, the one that is present was
    // stored.
    EXPECT_EQ(g_capsuleTable.size(), 1u);
}
}
