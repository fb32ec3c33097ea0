/*
 * Runs the text-stream decoder over byte bodies built in memory and checks the lines it emits, the
 * bytes it consumes and the count it leaves. A table covers single codes and functions with their
 * exact output. The later tests join every sample code into one body, follow the remaining count,
 * and feed sizes and counts that disagree with the data. Runs go through Decode, which resets the
 * decoder first, so cases share no state and can be reordered. Showing lines and staying silent
 * must read alike.
 */
#include "record_samples.h"
#include "text_stream_runs.h"

namespace {
using namespace record_runs;
using namespace text_stream_runs;
using TextStream = GfxTest;

// One row of the table: the bytes to decode, the exact lines a verbose run emits and the position
// where decoding must end. The layouts add fixed overhead that the expected positions include:
// Function adds 7 bytes to its content, Platform 10. The font size change has 1+1+8*2 = 18 bytes
// of content, so it ends at 25.
struct StreamCase
{
    const char* name;
    Bytes body;
    Lines lines;
    // Usually the whole body, but the end code stops earlier: in the first row "Hi", 0xCC, "yo",
    // 0x00 take 6 of the 7 bytes, and the "Z" behind them is never read.
    long consumed;
};

// Each body is decoded twice, with lines and without. A reader that skips a field when nothing is
// shown would move the position or the remaining count, and everything after it in a record would
// be misread.
TEST_F(TextStream, RendersTextAndFunctionsAndConsumesTheSameBytesWhenSilent)
{
    // Longer than the decoder's line buffer: the text comes out as 446 characters and then 154,
    // together the 600 given, with the line feed on the last piece only.
    Bytes longRun(600, 'a');
    // For the tabs, the subfunction's upper bits pick the title: 0x13 >> 3 is 2, shown as "Left
    // Aligned Tab", while 0x08 >> 3 is 1 and has no title, so its fields follow directly.
    // Functions without a layout print no fields, but must still be stepped over by their size.
    const StreamCase cases[] = {
        {"text, a hard return, text, the end code", Concat({Text("Hi"), {0xCC}, Text("yo"), {0x00}, Text("Z")}),
         {"  Text", "Hi<HRT>\n  ", "yo\n"}, 6},
        {"a leading space starts the line with the indentation", {0x80, 'a', 0x81, 'b'}, {"  a b\n"}, 4},
        {"a soft return before any text", {0xBC, 'x'}, {"  <SRT>\n  ", "x\n"}, 2},
        {"hyphen and end of centre end the text line", Concat({Text("ab"), {0x83}, {0x89}, Text("c")}),
         {"  Text", "ab\n", "  Hyphen at EOL\n", "  End of Center/Align\n", "  Text", "c\n"}, 5},
        {"a byte that names no code is a character", {0xD1, 0xF1}, {"  Text", "\xD1\xF1\n"}, 2},
        {"font size change",
         Function(0xD4, 0x1B, ByteWriter().u8(1).u8(2).u16(3).u16(4).u16(5).u16(6).u16(7).u16(8).u16(9).u16(10).bytes),
         {"  Font Size Change\n", "    Function Flag:              1h (     1)\n",
          "    Prefix ID's:                2h (     2)\n", "    Old Typeface                3h (     3)\n",
          "    Size of Info:               4h (     4)\n", "    Desired Pnt Size (3600):    5h (     5)\n",
          "    Hash:                       6h (     6)\n", "    Font Index:                 7h (     7)\n",
          "    Point Size (3600ths):       8h (     8)\n", "    Desired Horz Pnt Size:      9h (     9)\n",
          "    Desired Vert Pnt Size:      ah (    10)\n", "\n"},
         25},
        {"a character subfunction without a layout is skipped by its size", Function(0xD4, 0x10, Bytes(5, 0xD4)),
         {"\n"}, 12},
        {"tab titles come from the top five bits",
         Function(0xE0, 0x13, ByteWriter().u8(0).u16(0).u16(0x100).u16(0x2E).u16(0x20).u8(3).u16(40).bytes),
         {"  Left Aligned Tab\n", "    Horizontal Alignment Position:      100h (   256)\n",
          "    Character set/index of align char:   2eh (    46)\n",
          "    Character set/index of dot leader:   20h (    32)\n",
          "    Spaces between dot leader chars:      3h (     3)\n",
          "    Absolute Column Position:            28h (    40)\n", "\n"},
         19},
        {"a tab without a title", Function(0xE0, 0x08, ByteWriter().u8(0).u16(0).u16(1).u16(2).u16(3).u8(4).u16(5).bytes),
         {"    Horizontal Alignment Position:        1h (     1)\n",
          "    Character set/index of align char:    2h (     2)\n",
          "    Character set/index of dot leader:    3h (     3)\n",
          "    Spaces between dot leader chars:      4h (     4)\n",
          "    Absolute Column Position:             5h (     5)\n", "\n"},
         19},
        {"attributes on and off", {0xF2, 0x0C, 0xF2, 0xF3, 0x20, 0xF3},
         {"  Attribute on -  ch ( 12) - Bold\n", "  Attribute off - 20h ( 32) - Unknown\n", "\n"}, 6},
        {"extended character", {0xF0, 65, 3, 0xF0}, {"  Extended character\n", "    Char #: 65\n", "    Set  #: 3\n", "\n"},
         4},
        {"justification", Function(0xD3, 0x05, {0, 0, 0, 3}),
         {"  Justification Mode\n", "    Right Justified\n", "\n"}, 11},
        {"pen colour and the pattern index without its line feed",
         Concat({Platform(0x0C, {1, 2, 3, 4}), Platform(0x11, {5, 0})}),
         {"  Pen Foreground Color (32-bit)\n", "    Red:       1h (    1) ", "    Green:     2h (    2) ",
          "    Blue:      3h (    3) ", "    Trans:     4h (    4) ", "  Pen Pattern\n", "    Index: 5", "\n"},
         26},
        {"a brush colour gradient with positions",
         Platform(0x16, ByteWriter().u8(1).u16(2).raw({1, 2, 3, 4, 5, 6, 7, 8}).u16(300).bytes),
         {"  Brush Foreground Color (32-bit)\n", "    Gradient Type:  1\n", "        2 Colors Defined",
          "          1. R:  1h (  1) G:  2h (  2) B:  3h (  3) T:  4h (  4)",
          "          2. R:  5h (  5) G:  6h (  6) B:  7h (  7) T:  8h (  8)", "      Color Position Array:\n",
          "        1. 300\n", "\n"},
         23},
        {"a brush colour gradient without colours", Platform(0x16, ByteWriter().u8(1).u16(0).bytes),
         {"  Brush Foreground Color (32-bit)\n", "    Gradient Type:  1\n", "\n"}, 13},
        {"miscellaneous attributes", Platform(0x1B, {0x01}),
         {"  Miscellaneous Attributes (data=0x01)\n", "    Fill: 1 (Turned off - (Hollow fill))\n",
          "    Outline: 0 (Turned on)\n", "\n"},
         11},
        {"a platform subfunction without a layout is skipped by its fixed size", Platform(0x30, {'x', 'y'}), {"\n"}, 12},
        {"a paragraph subfunction without a layout is skipped by its size", Function(0xD3, 0x01, {'x', 'y'}), {"\n"}, 9},
        {"a text line is cut at the line buffer", longRun,
         {"  Text", std::string(446, 'a'), std::string(154, 'a') + "\n"}, 600},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The count starts at the body's own size, so neither the count nor the record's end
        // allows more than the bytes given.
        Decoded shown = Decode(c.body, TRUE, static_cast<int>(c.body.size()));
        EXPECT_EQ(shown.lines, c.lines);
        EXPECT_EQ(shown.consumed, c.consumed);
        Decoded silent = Decode(c.body, FALSE, static_cast<int>(c.body.size()));
        EXPECT_EQ(silent.lines, Lines{});
        EXPECT_EQ(silent.consumed, c.consumed);
        // No row states the remaining count; it is enough that both runs leave the same one.
        EXPECT_EQ(silent.remaining, shown.remaining);
    }
}

// Every code and function the decoder knows, back to back: each reads its
// own bytes and no more, shown or not, so the last code is decoded too.
TEST_F(TextStream, EveryKnownCodeReadsExactlyItsOwnBytes)
{
    const Bytes body = EveryTextCode();
    // With 1000 more than the body holds, the count cannot be what ends the run at the last byte.
    const int plenty = static_cast<int>(body.size()) + 1000;
    Decoded shown = Decode(body, TRUE, plenty);
    EXPECT_EQ(shown.consumed, static_cast<long>(body.size()));
    // Guards the index below: with fewer than two lines, size() - 2 would wrap around.
    ASSERT_GE(shown.lines.size(), 2u);
    // The final line is the closing line feed, so the last code's own line is the one before it.
    // Seeing it proves that no earlier code swallowed its bytes.
    EXPECT_EQ(shown.lines[shown.lines.size() - 2], "  Attribute off - 28h ( 40) - Unknown\n");
    EXPECT_EQ(Decode(body, FALSE, plenty).consumed, shown.consumed);
}

// Pins how much the caller's count goes down, which the table compares only between two runs. A
// wrong charge here would make the caller's loop end too early or too late.
TEST_F(TextStream, ACountOfTwentyFiveForTheFontSizeChange)
{
    // 18 zero bytes of content plus 7 of framing make the 25. The three letters cost one each, so
    // 100 ends at 72.
    Bytes body = Function(0xD4, 0x1B, Bytes(18, 0));
    Decoded decoded = Decode(Concat({body, Text("abc")}), FALSE, 100);
    EXPECT_EQ(decoded.remaining, 100 - 25 - 3);
}

// Sizes below a function's minimum, and counts beyond the data, stop at the
// record's end.
TEST_F(TextStream, SizesAndCountsNeverCarryTheReadsPastTheRecord)
{
    // Group, subfunction and the size word already take 4 bytes, so sizes 0 to 3 claim less than
    // has been read. Subtracting those 4 from such a size without a check would give a negative or
    // huge length.
    for (unsigned size = 0; size < 4; ++size) {
        SCOPED_TRACE(size);
        Bytes body = Concat({ByteWriter().u8(0xD4).u8(0x29).u16(size).bytes, Text("ok")});
        Decoded decoded = Decode(body, TRUE, 1000);
        EXPECT_EQ(decoded.consumed, static_cast<long>(body.size()));
        EXPECT_EQ(decoded.lines.front(), "  Overstrike\n");
        // The four bytes read are charged even when the size says 0, so a bad size cannot leave
        // the count as it was.
        EXPECT_LE(decoded.remaining, 1000 - 4);
    }
    // The size claims 65535 bytes where the whole function has 6. The count is the largest int, so
    // the record's end is the limit that has to hold.
    Bytes skipTooFar = ByteWriter().u8(0xD4).u8(0x10).u16(0xFFFF).raw({1, 2}).bytes;
    EXPECT_EQ(Decode(skipTooFar, TRUE, 0x7FFFFFFF).consumed, static_cast<long>(skipTooFar.size()));
    // 65535 colours are announced with 8 bytes behind them. Fewer than 10 lines shows that the
    // loop stops with the data instead of printing a line for each announced colour.
    Bytes manyColours = Platform(0x17, ByteWriter().u8(2).u16(0xFFFF).fill(8).bytes);
    Decoded colours = Decode(manyColours, TRUE, 0x7FFFFFFF);
    EXPECT_LE(colours.consumed, static_cast<long>(manyColours.size()));
    EXPECT_LT(colours.lines.size(), 10u);
}
}
