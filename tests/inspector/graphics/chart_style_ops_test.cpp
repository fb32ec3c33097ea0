/*
 * Runs short, hand-made streams of chart style ops through StyleOpLines and compares the lines
 * with the expected text. A table holds the chart type, the stream and the lines of each case, and
 * one loop at the end goes through it. Small builders join the op bodies from bytes, words and
 * doubles, with values picked so that a number in the output can be traced back to its offset. Op
 * puts the opcode and length in front of a body, while the long form of the length is written out
 * by hand.
 */
#include "chart_style_runs.h"

namespace {
using namespace chart_style_runs;
using ChartStyleOps = GfxTest;

// The view op takes six of these in a row, X, Y and Z of the eye point and then of the up point,
// starting at offset 8 behind four words.
Bytes Doubles(std::initializer_list<double> values)
{
    Bytes out;
    for (double value : values)
        out = Concat({out, DoubleBytes(value)});
    return out;
}

Bytes Dword(uint32_t value)
{
    return ByteWriter().u32(value).bytes;
}

// Bytes from first, one more each.
Bytes Counting(BYTE first, size_t count)
{
    Bytes out;
    // The step of one makes a value tell its place: with first at 0x10, a 13h in the output came
    // from index 3. Past 0xFF the cast wraps round to 0.
    for (size_t i = 0; i < count; ++i)
        out.push_back(static_cast<BYTE>(first + i));
    return out;
}

// Level words 100h, 201h ... 807h; definition bytes 30h ... 47h.
Bytes ParagraphDefBody()
{
    ByteWriter w;
    w.u8(0x80).u8(0xEE);
    // The high byte is the level plus one and the low byte the level, so level 2 gives 302h.
    // Swapped bytes would give 203h, which is not the word of another level.
    for (unsigned level = 0; level < 8; ++level)
        w.u16(0x100 * (level + 1) + level);
    // 2 + 16 + 24 + 2 bytes make 44, the 2ch of the expected length. The 24 bytes are three per
    // level, so Definition[5][1] is 30h + 5 * 3 + 1 = 40h. The last two bytes are the attach and
    // outline flags.
    return Concat({w.bytes, Counting(0x30, 24), {1, 2}});
}

TEST_F(ChartStyleOps, EachOpShowsItsFieldsAtTheirOffsets)
{
    struct Case
    {
        const char* what;
        // Matters most for op 13, where it decides which fields of a box are shown. The other ops
        // run here with a single type each, so the table says nothing about how they look under
        // another one.
        BYTE chartType;
        // The bytes 0xEE and 0xAA mark places that no expected line shows. Read through a wrong
        // offset, 0xEE would turn up as 238 and fail the case. The first and last cases put a
        // REVISION op behind the op under test, and its lines come out right if the walk moved on
        // by the full length.
        Bytes stream;
        // Numbers appear in hex and, mostly in parentheses, in decimal. Several 16-bit fields are
        // sign-extended to 32 bits, so 0x8000 prints as ffff8000h. The decimal is then unsigned
        // for some, as with the frame's height 0xFFFF shown as 4294967295, and signed for others,
        // as with the view flags 0xFFFE shown as -2. Byte fields are not sign-extended: a line
        // height of 0xFF is 255.
        Lines lines;
    };
    // Four cases share this body, so their differences come from the chart type alone. The color
    // lies at offsets 4 to 7 and the box flags, 9, at offset 8. A data chart shows type, style,
    // color and flags. Text and organizational charts leave out type and flags and show the border
    // style from offset 2 instead. Type 4 gets the op's header line and no fields.
    const Bytes boxDef = {1, 2, 3, 0xEE, 0xA1, 0xA2, 0xA3, 0xA4, 9, 0, 0, 0};
    // 2 + 360 = 362 bytes are more than one byte can count, so the case that uses this writes 0xFF
    // in place of the length and then the length as a word, 16ah. 0x21 is shown as the flag, and
    // 0x5A appears in no line.
    const Bytes textParDef = Concat({{0x21, 0x5A}, Bytes(360, 0)});
    // The frame's first two bytes come out in reverse: 5 is Frames Displayed and 1, behind it,
    // Base Frame Displayed. Its entity flag lines hang on the low byte of the base flags at offset
    // 4. With 0x1200 both lines appear, even though the frame flags 0x1234 have a low byte of
    // their own; with 0x1201 both are left out. The view op has 8 + 48 + 8 = 64 bytes, with the
    // shears in the words at offsets 56 and 58. The connector color is a whole double word in
    // uppercase hex, unlike the four separate bytes of the grid and box colors.
    const Case cases[] = {
        {"an old attribute style, and the walk goes on", DATA_CHART, Concat({Op(1, {1, 2, 3}), Op(23, {1, 5})}),
         {"    Style OpCode Name = ATTRIBUTE OLD, Number = 1h (1), Length = 3h (3)",
          "      Old attribute style encountered.",
          "    Style OpCode Name = REVISION, Number = 17h (23), Length = 2h (2)", "      Style Revision = 1.5"}},
        {"a frame with entity flags", DATA_CHART,
         Op(3, Concat({{0x05, 0x01}, Words({0xFFFF}), Dword(0x1200), Dword(0x1234)})),
         {"    Style OpCode Name = FRAME, Number = 3h (3), Length = ch (12)",
          "      Base Frame Displayed =    1h (    1) ", "      Base Height = 4294967295 ",
          "      Frames Displayed =    5h (    5) ", "      Base Entity Flags = 1200h ( 4608) ",
          "      Frame Entity Flags = 1234h ( 4660) "}},
        {"a frame whose flags' low byte is not 0", DATA_CHART,
         Op(3, Concat({{0, 0}, Words({40}), Dword(0x1201), Dword(0)})),
         {"    Style OpCode Name = FRAME, Number = 3h (3), Length = ch (12)",
          "      Base Frame Displayed =    0h (    0) ", "      Base Height = 40 ",
          "      Frames Displayed =    0h (    0) "}},
        {"a grid", DATA_CHART, Op(4, {7, 0xAA, 0xAA, 0xAA, 1, 2, 3, 4, 0x10, 0x20, 0x30, 0x40, 0xA, 0xB, 0xC, 0xD}),
         {"    Style OpCode Name = GRID, Number = 4h (4), Length = 10h (16)", "      Type =    7h (    7) ",
          "      Major Grid Flags =    1h (    1) ", "      Minor Grid Flags =    2h (    2) ",
          "      Major Tick Flags =    3h (    3) ", "      Minor Tick Flags =    4h (    4) ",
          "      Major color = 10 20 30 40 ", "      Minor color = 0a 0b 0c 0d "}},
        {"styles", DATA_CHART, Op(5, Concat({{1, 2}, Words({0x8000}), {4, 9}})),
         {"    Style OpCode Name = STYLES, Number = 5h (5), Length = 6h (6)",
          "      Data/Org/Text Chart Type =    1h (    1) ", "      Style =    2h (    2) ",
          "      Table/Surface Options = ffff8000h (4294934528) ", "      Hi-Low Chart Style =    4h (    4) "}},
        {"sizes", DATA_CHART, Op(6, {1, 2, 3, 0xFF}),
         {"    Style OpCode Name = SIZES, Number = 6h (6), Length = 4h (4)",
          "      Bar/Line/Area Width =    1h (    1) ", "      Bar/Line/Area Depth =    2h (    2) ",
          "      Bar Overlap =    3h (    3) ", "      Line Height =   ffh (  255) "}},
        {"a view", DATA_CHART,
         Op(7, Concat({Words({0xFFFE, 0, 0, 0}), Doubles({1, 2.5, -3, 0, 1, 0}), Words({5, 0xFFFF, 0, 0})})),
         {"    Style OpCode Name = VIEW, Number = 7h (7), Length = 40h (64)", "      View Flags = fffffffeh (   -2) ",
          "      Eye Point X = 1    Y = 2.5    Z = -3 ", "      Up Point X = 0    Y = 1    Z = 0 ",
          "      X Shear =    5h (    5) ", "      Y Shear = ffffffffh (4294967295) "}},
        {"an item", DATA_CHART,
         Op(8, Concat({Words({3, 0xEEEE}), {1, 2, 3, 4, 0xC1, 0xC2, 0xC3, 0xC4, 5, 6, 7, 8}, Dword(0x1000)})),
         {"    Style OpCode Name = ITEM, Number = 8h (8), Length = 14h (20)", "      Series ROW =    3h (    3) ",
          "      Info Item Type =    1h (    1) ", "      Info Axis Type =    2h (    2) ",
          "      Info Bar Style =    3h (    3) ", "      Info Marker Type =    4h (    4) ",
          "      Line Color = c1 c2 c3 c4 ", "      Info Line Width =    5h (    5) ",
          "      Info Line Style =    6h (    6) ", "      Info Flags =    7h (    7) ",
          "      Info Marker Size =    8h (    8) ", "      Entity Flags = 1000h ( 4096) "}},
        {"a pie", DATA_CHART, Op(10, Concat({Words({0xFFFF, 90, 0x8000}), {1, 2, 3, 4}, Counting(0x10, 24)})),
         {"    Style OpCode Name = PIE, Number = ah (10), Length = 22h (34)",
          "      Pie Column = ffffffffh (   -1) ",
          "      Info Angle =   5ah (   90) ",
          "      Info vertical = ffff8000h (4294934528) ",
          "      Info depth =    1h (    1) ",
          "      Info size =    2h (    2) ",
          "      Info Link Slice =    3h (    3) ",
          "      Info Flags =    4h (    4) ",
          "      Info X Distance[ 0] =   10h (   16) ",
          "      Info X Distance[ 1] =   11h (   17) ",
          "      Info X Distance[ 2] =   12h (   18) ",
          "      Info X Distance[ 3] =   13h (   19) ",
          "      Info X Distance[ 4] =   14h (   20) ",
          "      Info X Distance[ 5] =   15h (   21) ",
          "      Info X Distance[ 6] =   16h (   22) ",
          "      Info X Distance[ 7] =   17h (   23) ",
          "      Info X Distance[ 8] =   18h (   24) ",
          "      Info X Distance[ 9] =   19h (   25) ",
          "      Info X Distance[10] =   1ah (   26) ",
          "      Info X Distance[11] =   1bh (   27) ",
          "      Info X Distance[12] =   1ch (   28) ",
          "      Info X Distance[13] =   1dh (   29) ",
          "      Info X Distance[14] =   1eh (   30) ",
          "      Info X Distance[15] =   1fh (   31) ",
          "      Info X Distance[16] =   20h (   32) ",
          "      Info X Distance[17] =   21h (   33) ",
          "      Info X Distance[18] =   22h (   34) ",
          "      Info X Distance[19] =   23h (   35) ",
          "      Info X Distance[20] =   24h (   36) ",
          "      Info X Distance[21] =   25h (   37) ",
          "      Info X Distance[22] =   26h (   38) ",
          "      Info X Distance[23] =   27h (   39) "}},
        {"a pie style", DATA_CHART, Op(11, {1, 2, 3, 4, 5, 6}),
         {"    Style OpCode Name = PIE STYLE, Number = bh (11), Length = 6h (6)", "      Style Style =    1h (    1) ",
          "      Style Value =    2h (    2) ", "      Style Percentage =    3h (    3) ",
          "      Style Label Flag =    4h (    4) ", "      Style Pointer Flag =    5h (    5) ",
          "      Style Label Digits =    6h (    6) "}},
        {"a box of a data chart", DATA_CHART, Op(13, boxDef),
         {"    Style OpCode Name = BOX DEF, Number = dh (13), Length = ch (12)", "      Box Type =    1h (    1) ",
          "      Box Style =    2h (    2) ", "      Border Color = a1 a2 a3 a4 ", "      Box Flags =    9h (    9) "}},
        {"a box of a text chart", TEXT_CHART, Op(13, boxDef),
         {"    Style OpCode Name = BOX DEF, Number = dh (13), Length = ch (12)", "      Box Style =    2h (    2) ",
          "      Border Style =    3h (    3) ", "      Border Color = a1 a2 a3 a4 "}},
        {"a box of an organizational chart", ORG_CHART, Op(13, boxDef),
         {"    Style OpCode Name = BOX DEF, Number = dh (13), Length = ch (12)", "      Box Style =    2h (    2) ",
          "      Border Style =    3h (    3) ", "      Border Color = a1 a2 a3 a4 "}},
        {"a box of another chart type", 4, Op(13, boxDef),
         {"    Style OpCode Name = BOX DEF, Number = dh (13), Length = ch (12)"}},
        {"an organizational text box", ORG_CHART, Op(17, {1, 2, 3, 4, 5}),
         {"    Style OpCode Name = ORG TEXT BOX, Number = 11h (17), Length = 5h (5)",
          "      Justification =    1h (    1) ", "      Vertical Alignment =    2h (    2) ",
          "      Width =    3h (    3) ", "      Height =    4h (    4) ", "      Display Boxes Flags =    5h (    5) "}},
        {"connectors", ORG_CHART, Op(18, Concat({{0xEE, 1, 2, 3}, Dword(0xBEEF)})),
         {"    Style OpCode Name = CONNECTORS, Number = 12h (18), Length = 8h (8)", "      Style =    1h (    1) ",
          "      Line Style=    2h (    2) ", "      Flags =    3h (    3) ", "      Color= BEEFh (48879) "}},
        {"a text highlight box", TEXT_CHART, Op(19, {1, 2, 3}),
         {"    Style OpCode Name = TEXT HIBOX, Number = 13h (19), Length = 3h (3)", "      Type =    1h (    1) ",
          "      Position =    2h (    2) ", "      Flags =    3h (    3) "}},
        {"a paragraph definition", TEXT_CHART, Op(20, ParagraphDefBody()),
         {"    Style OpCode Name = PARAGRAPH DEF, Number = 14h (20), Length = 2ch (44)",
          "      Flags =   80h (  128) ",
          "      Level Number[ 0] =  100h (  256) ",
          "      Definition[ 0][0] =   30h (   48) ",
          "      Definition[ 0][1] =   31h (   49) ",
          "      Definition[ 0][2] =   32h (   50) ",
          "      Level Number[ 1] =  201h (  513) ",
          "      Definition[ 1][0] =   33h (   51) ",
          "      Definition[ 1][1] =   34h (   52) ",
          "      Definition[ 1][2] =   35h (   53) ",
          "      Level Number[ 2] =  302h (  770) ",
          "      Definition[ 2][0] =   36h (   54) ",
          "      Definition[ 2][1] =   37h (   55) ",
          "      Definition[ 2][2] =   38h (   56) ",
          "      Level Number[ 3] =  403h ( 1027) ",
          "      Definition[ 3][0] =   39h (   57) ",
          "      Definition[ 3][1] =   3ah (   58) ",
          "      Definition[ 3][2] =   3bh (   59) ",
          "      Level Number[ 4] =  504h ( 1284) ",
          "      Definition[ 4][0] =   3ch (   60) ",
          "      Definition[ 4][1] =   3dh (   61) ",
          "      Definition[ 4][2] =   3eh (   62) ",
          "      Level Number[ 5] =  605h ( 1541) ",
          "      Definition[ 5][0] =   3fh (   63) ",
          "      Definition[ 5][1] =   40h (   64) ",
          "      Definition[ 5][2] =   41h (   65) ",
          "      Level Number[ 6] =  706h ( 1798) ",
          "      Definition[ 6][0] =   42h (   66) ",
          "      Definition[ 6][1] =   43h (   67) ",
          "      Definition[ 6][2] =   44h (   68) ",
          "      Level Number[ 7] =  807h ( 2055) ",
          "      Definition[ 7][0] =   45h (   69) ",
          "      Definition[ 7][1] =   46h (   70) ",
          "      Definition[ 7][2] =   47h (   71) ",
          "      Attach Flags =    1h (    1) ",
          "      Outline Flags =    2h (    2) "}},
        {"a justification", TEXT_CHART, Op(21, {0x40, 0, 1, 2, 3, 4, 5}),
         {"    Style OpCode Name = JUSTIFICATION, Number = 15h (21), Length = 7h (7)", "      Flags =   40h (   64) ",
          "      Type[ 0] =    0h (    0) ", "      Type[ 1] =    1h (    1) ", "      Type[ 2] =    2h (    2) ",
          "      Type[ 3] =    3h (    3) ", "      Type[ 4] =    4h (    4) ", "      Type[ 5] =    5h (    5) "}},
        {"x axis labels", DATA_CHART, Op(22, Concat({{1, 0xEE}, Words({0xFFF0})})),
         {"    Style OpCode Name = X AXIS LABELS, Number = 16h (22), Length = 4h (4)", "      Flags =    1h (    1) ",
          "      Interval = fffffff0h (4294967280) "}},
        // An all-zero numbering definition: whichever number of it the line shows is 0.
        {"a long text paragraph definition, then the next op", TEXT_CHART,
         Concat({{27, 0xFF}, Words({static_cast<uint16_t>(textParDef.size())}), textParDef, Op(23, {2, 0})}),
         {"    Style OpCode Name = 6.0 TEXT PAR DEF, Number = 1bh (27), Length = 16ah (362)",
          "      Flag =   21h (   33) ", "      Par Num Def =    0h (    0) ",
          "    Style OpCode Name = REVISION, Number = 17h (23), Length = 2h (2)", "      Style Revision = 2.0"}},
    };
    // EXPECT_EQ lets the loop go on after a failing case, and the streamed text tells which one it
    // was, since all cases share this one line.
    for (const Case& c : cases)
        EXPECT_EQ(StyleOpLines(c.chartType, c.stream), c.lines) << c.what;
}
}
