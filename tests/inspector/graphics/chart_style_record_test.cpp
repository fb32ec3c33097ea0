#include "chart_style_runs.h"

#include "inspector/graphics/gfx_lines.h"
#include "inspector/graphics/style_ops.h"

namespace {
using namespace chart_style_runs;
using ChartStyleRecord = GfxTest;

Bytes AxisBody()
{
    Bytes body(48, 0);
    body[0] = 2;
    const double values[] = {1.5, 100, -2, 0.25};
    for (int i = 0; i < 4; ++i) {
        Bytes d = DoubleBytes(values[i]);
        std::copy(d.begin(), d.end(), body.begin() + 8 + 8 * i);
    }
    body[40] = 3;
    body[41] = 0x81;
    return body;
}

// A 6.0 FONT CODES header (34 bytes) whose count word says count, then tail bytes.
Bytes FontCodesBody(uint16_t count, size_t tail)
{
    Bytes body(34 + tail, 0);
    body[0] = 5;
    body[2] = 0x22;
    body[4] = 0x44;
    body[6] = 0x99;  // never shown: the index reads 0
    body[8] = 0x0C;
    body[32] = static_cast<unsigned char>(count & 0xFF);
    body[33] = static_cast<unsigned char>(count >> 8);
    return body;
}

const Lines AXIS_LINES = {
    "    Style OpCode Name = AXIS, Number = 2h (2), Length = 30h (48)",
    "      Type =    2h (    2) ",
    "      Scale Factor = 1.5 ",
    "      Maximum Value = 100 ",
    "      Minimum Value = -2 ",
    "      Major Tick/Grid Increment = 0.25 ",
    "      Number of Minor Increments =    3h (    3) ",
    "      Flags =   81h (  129) ",
};

const Lines FONT_CODES_ZERO_FIELDS = {
    "      Type =    0h (    0) ",
    "      Text Codes =    0h (    0) ",
    "      EFlags =    0h (    0) ",
    "      Index (NOT SUPPORTED) =    0h (    0) ",
    "      Font Size =    0h (    0) ",
};

TEST_F(ChartStyleRecord, OpStreamsBecomeNamedFieldLines)
{
    struct Case
    {
        const char* what;
        BYTE chartType;
        Bytes stream;
        Lines lines;
    };
    const Lines start = {"    Style OpCode Name = START, Number = 0h (0), Length = 1h (1)"};
    Bytes fontCodes = FontCodesBody(6, 6);
    Bytes longFontCodes = Concat({{24, 0xFF, 40, 0}, fontCodes});
    Bytes badFontCodes = Concat({{24, 40}, FontCodesBody(5, 6), Op(23, {2, 0})});
    Bytes longAxis = Concat({{2, 0xFF}, Bytes(255, 0)});
    const Case cases[] = {
        {"a style of the chart's type", DATA_CHART, Concat({Op(0, {DATA_CHART}), Op(2, AxisBody())}),
         Join({start, AXIS_LINES})},
        {"an old style after a data chart", DATA_CHART, Concat({Op(0, {3}), Op(2, AxisBody())}),
         Join({start, {"      Old chart style (Sketchora 1.1) encountered."}})},
        {"a style of another chart type", DATA_CHART, Concat({Op(0, {TEXT_CHART}), Op(2, AxisBody())}),
         Join({start, {"      Invalid chart type encountered."}})},
        {"a long length word for op 24", DATA_CHART, longFontCodes,
         Join({{"    Style OpCode Name = 6.0 FONT CODES, Number = 18h (24), Length = 28h (40)",
                "      Type =    5h (    5) ", "      Text Codes =   44h (   68) ", "      EFlags =   22h (   34) ",
                "      Index (NOT SUPPORTED) =    0h (    0) ", "      Font Size =    ch (   12) "}})},
        {"a bad count resumes after the op's length", DATA_CHART, badFontCodes,
         Join({{"    !! BAD !!Style OpCode Name = 6.0 FONT CODES,        Number = 18h (24), Length = 28h (40)"},
               FONT_CODES_ZERO_FIELDS,
               {"    Style OpCode Name = REVISION, Number = 17h (23), Length = 2h (2)", "      Style Revision = 2.0"}})},
        {"0xFF is a length of its own for other ops", DATA_CHART, longAxis,
         Join({{"    Style OpCode Name = AXIS, Number = 2h (2), Length = ffh (255)", "      Type =    0h (    0) ",
                "      Scale Factor = 0 ", "      Maximum Value = 0 ", "      Minimum Value = 0 ",
                "      Major Tick/Grid Increment = 0 ", "      Number of Minor Increments =    0h (    0) ",
                "      Flags =    0h (    0) "}})},
        {"colours of a text chart", TEXT_CHART, Op(9, {1, 2, 3, 4, 5, 6, 7, 8}),
         {"    Style OpCode Name = COLORS, Number = 9h (9), Length = 8h (8)", "      Color[ 0] = 01 02 03 04 ",
          "      Color[ 1] = 05 06 07 08 ", "      Color[ 2] = 00 00 00 00 ", "      Color[ 3] = 00 00 00 00 ",
          "      Color[ 4] = 00 00 00 00 ", "      Color[ 5] = 00 00 00 00 ", "      Color[ 6] = 00 00 00 00 ",
          "      Color[ 7] = 00 00 00 00 "}},
        {"no colours for an organizational chart", ORG_CHART, Op(9, {1, 2, 3, 4}),
         {"    Style OpCode Name = COLORS, Number = 9h (9), Length = 4h (4)"}},
        {"a legend position", DATA_CHART, Op(15, {6, 2, 1, 9}),
         {"    Style OpCode Name = POSITIONS, Number = fh (15), Length = 4h (4)", "      Type =    6h (    6) ",
          "        Flags =    9h (    9) ", "        Legend Position = LGND_MIDDLE_RIGHT "}},
        {"a legend position without a name", DATA_CHART, Op(15, {6, 1, 1, 0}),
         {"    Style OpCode Name = POSITIONS, Number = fh (15), Length = 4h (4)", "      Type =    6h (    6) ",
          "        Flags =    0h (    0) ", "        Legend Position = LGND_UNKNOWN "}},
        {"ops without a layout", DATA_CHART, Concat({Op(25, {1, 2}), Op(28, {3}), Op(200, {})}),
         {"    Style OpCode Name = UNKNOWN, Number = 19h (25), Length = 2h (2)",
          "      !!  STYLE CODE UNKNOWN !!   19h (   25) ",
          "    Style OpCode Name = UNKNOWN, Number = 1ch (28), Length = 1h (1)",
          "      !!  STYLE CODE UNKNOWN !!   1ch (   28) ",
          "    Style OpCode Name = UNKNOWN, Number = c8h (200), Length = 0h (0)",
          "      !!  STYLE CODE UNKNOWN !!   c8h (  200) "}},
        {"a data chart's codes without a point size", DATA_CHART, Op(14, Bytes(40, 0)),
         {"    Style OpCode Name = CODES, Number = eh (14), Length = 28h (40)", "      Type =    0h (    0) ",
          "        Point Size = 0...encountered."}},
        {"a body cut by the stream's end reads 0", DATA_CHART, Concat({{16, 6}, {1, 2}}),
         {"    Style OpCode Name = ORG VIEW, Number = 10h (16), Length = 6h (6)", "      Orientation =    1h (    1) ",
          "      Display Flags =    2h (    2) ", "      Display Levels =    0h (    0) ",
          "      Top Arrangement =    0h (    0) ", "      Middle Arrangement =    0h (    0) ",
          "      Bottom Arrangement =    0h (    0) "}},
        {"an empty stream", DATA_CHART, {}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StyleOpLines(c.chartType, c.stream), c.lines) << c.what;
}

BOOL g_unpackedAsRevision1 = TRUE;
int g_unpackCalls = 0;

void UnpackerSpy(const BYTE* packed, BYTE* attributes, BOOL revision1)
{
    g_unpackedAsRevision1 = revision1;
    ++g_unpackCalls;
    UnpackLXG2(packed, attributes, revision1);
}

TEST_F(ChartStyleRecord, AttributesShowTheUnpackersWorkAndTheRevisionDecidesItsForm)
{
    AttributeUnpacker original = g_attributeUnpacker;
    g_attributeUnpacker = UnpackerSpy;
    Lines lines = StyleOpLines(DATA_CHART, Op(12, {3, 0, 7, 0, 0xAA}));
    EXPECT_EQ(g_unpackCalls, 1);
    EXPECT_TRUE(g_unpackedAsRevision1);
    ASSERT_EQ(lines.size(), 27u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
              (Lines{"    Style OpCode Name = ATTRIBUTE, Number = ch (12), Length = 5h (5)", "error in UnpackLXG2...",
                     "      Category = CODES.", "        SubCategory = 7", "      Invalid attribute map (map == 0).",
                     "      Attributes"}));
    EXPECT_EQ(lines[6], "        Line End1 =    0h (    0)");
    EXPECT_EQ(lines[18], "        Gradient Angle = 0 ");
    EXPECT_EQ(lines.back(), "        Brush Background Color = 00 00 00 00 ");

    StyleOpLines(DATA_CHART, Concat({Op(23, {2, 0}), Op(12, {0, 0, 0, 0})}));
    EXPECT_EQ(g_unpackCalls, 2);
    EXPECT_FALSE(g_unpackedAsRevision1);
    // Each record starts at revision 1.0 again.
    StyleOpLines(DATA_CHART, Op(12, {0, 0, 0, 0}));
    EXPECT_TRUE(g_unpackedAsRevision1);
    g_attributeUnpacker = original;
}

TEST_F(ChartStyleRecord, ListsShowTheTitleAndDetailsTheAreaBeforeTheStream)
{
    GfxFileBuilder file = ChartThenStyle(DATA_CHART, Concat({Op(0, {0}), Op(2, AxisBody())}));
    EXPECT_EQ(ListRun(file).lines, (Lines{"Start LXG Data: ", "Chart: ", "Chart Style: ", "Pen Style: "}));
    EXPECT_EQ(CorruptionRun(file), Lines{});
    Lines detail = FieldLines(file, 2);
    ASSERT_GE(detail.size(), 8u);
    EXPECT_EQ(Lines(detail.begin(), detail.begin() + 8),
              (Lines{"  Characterization Flag =    0h ", "  LLeft X:     ah (   10) ", "  LLeft Y:    14h (   20) ",
                     "  URight X:   6eh (  110) ", "  URight Y:   46h (   70) ", "", "  Chart Style ID = ", "Version 1"}));

    GfxFileBuilder unknownId;
    unknownId.records.rec(BUTTON, RECORD_CHART_STYLE, 0, StyleBody({}, 9));
    EXPECT_EQ(FieldLines(unknownId, 0).back(), "Unknown");
}

TEST_F(ChartStyleRecord, StreamsLongerThanTheBufferAreShownInPartAndPassedOver)
{
    // 2,500 POSITIONS ops of six bytes: 15,000 bytes, of which 5,000 fit.
    Bytes stream;
    for (int i = 0; i < 2500; ++i) {
        Bytes op = Op(15, {1, 2, 3, 4});
        stream.insert(stream.end(), op.begin(), op.end());
    }
    GfxFileBuilder file = ChartThenStyle(DATA_CHART, stream);
    Lines lines = StyleOpLines(DATA_CHART, stream);
    long names = std::count(lines.begin(), lines.end(),
                            "    Style OpCode Name = POSITIONS, Number = fh (15), Length = 4h (4)");
    // 833 whole ops and the head of one more, cut at the buffer's end.
    EXPECT_EQ(names, 834);
    EXPECT_EQ(ListRun(file).lines, (Lines{"Start LXG Data: ", "Chart: ", "Chart Style: ", "Pen Style: "}));
    EXPECT_EQ(CorruptionRun(file), Lines{});
    EXPECT_EQ(FieldLines(file, 3), Lines{"        Pen Style  =   1 - biggest dash [218,73] "});
}

TEST_F(ChartStyleRecord, AFixedPartLongerThanTheRecordLeavesNoStream)
{
    GfxFileBuilder file;
    file.records.rec(BUTTON, RECORD_CHART_STYLE, 0, Words({0, 10, 20}));
    file.records.rec(BUTTON, RECORD_PEN_STYLE, 0, {1, 0});
    Lines lines = FieldLines(file, 0);
    EXPECT_EQ(OpLines(lines), Lines{});
    EXPECT_EQ(CorruptionRun(file).front(), "Error:  Read past end of last record, 5 extra bytes read.");
}
}
