/*
 * Feeds single text-stream functions to the decoder and checks both the printed lines and the
 * number of bytes used up. Function and Platform build a whole function from its codes and
 * payload, and each table row pairs one with its expected lines. ExpectDecodedExactly decodes a
 * row twice, once shown and once silent. Each expected listing opens with a title and closes with
 * a lone newline entry.
 */
#include "text_stream_runs.h"

namespace {
using namespace record_runs;
using namespace text_stream_runs;
using TextStreamFunctions = GfxTest;

// A well-formed function in, its lines out; it uses up exactly its bytes,
// of the body and of the remaining count, shown or not.
struct FunctionCase
{
    const char* name;
    Bytes body;
    Lines lines;
};

void ExpectDecodedExactly(const FunctionCase& c)
{
    SCOPED_TRACE(c.name);
    // The remaining count starts 100 above the body's size, so a decoder that reads too far or
    // stops short leaves something other than 100.
    const int start = static_cast<int>(c.body.size()) + 100;
    Decoded shown = Decode(c.body, TRUE, start);
    EXPECT_EQ(shown.lines, c.lines);
    EXPECT_EQ(shown.consumed, static_cast<long>(c.body.size()));
    EXPECT_EQ(shown.remaining, 100);
    // With output off nothing may print, but the same bytes must be consumed; otherwise whatever
    // follows a hidden function would be read from the wrong place.
    Decoded silent = Decode(c.body, FALSE, start);
    EXPECT_EQ(silent.lines, Lines{});
    EXPECT_EQ(silent.consumed, shown.consumed);
    EXPECT_EQ(silent.remaining, shown.remaining);
}

// Function flag 1, prefix 2, twelve words 101h, 202h ... c0ch, ten bytes 11h ... 1ah.
Bytes FontFaceDescriptor()
{
    ByteWriter w;
    w.u8(1).u8(2);
    // Distinct values make a skipped or swapped field visible: word i prints as i * 257, so the
    // fifth gives 505h or 1285. Both bytes of a word are alike, so these values prove field order,
    // not byte order.
    for (unsigned i = 1; i <= 12; ++i)
        w.u16(0x101 * i);
    for (unsigned b = 0x11; b <= 0x1A; ++b)
        w.u8(b);
    return w.bytes;
}

// One title and 24 fields, in the order FontFaceDescriptor writes them, so a change to either
// needs the same change in the other. The closing newline entry is left out because names may come
// before it; each case adds its own ending through With.
const Lines FONT_FACE_LINES = {
    "  Font Face Change\n",
    "    Function Flag:              1h (     1)\n",
    "    Prefix ID's:                2h (     2)\n",
    "    Old Typeface:             101h (   257)\n",
    "    Size of info:             202h (   514)\n",
    "    Desired point size:       303h (   771)\n",
    "    Hash:                     404h (  1028)\n",
    "    Matched Font Index:       505h (  1285)\n",
    "    Matched Point Size:       606h (  1542)\n",
    "    Average char width (LXU)  707h (  1799)\n",
    "    Ascender height (PSU)     808h (  2056)\n",
    "    X height (PSU)            909h (  2313)\n",
    "    Descender height (PSU)    a0ah (  2570)\n",
    "    Italic adjust             b0bh (  2827)\n",
    "    Primary family id         c0ch (  3084)\n",
    "    Scripting system           11h (    17)\n",
    "    Primary character set      12h (    18)\n",
    "    Width (aspect ratio)       13h (    19)\n",
    "    Weight                     14h (    20)\n",
    "    Attributes                 15h (    21)\n",
    "    General characteristics    16h (    22)\n",
    "    Classification             17h (    23)\n",
    "    Fill byte                  18h (    24)\n",
    "    Font type                  19h (    25)\n",
    "    Font source file type      1ah (    26)\n",
};

Lines With(Lines head, std::initializer_list<std::string> tail)
{
    // head is the function's own copy, so the shared FONT_FACE_LINES stays unchanged when a case
    // appends to it.
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TEST_F(TextStreamFunctions, ParagraphAndCharacterFunctionsShowTheirFields)
{
    // The names stand in the order typeface, attribute, extension, group. A word before them gives
    // their total size in bytes; when it is zero, neither the names nor their headings are
    // printed.
    Bytes names = ByteWriter().wide("Sans").wide("Bold").wide("ttf").wide("G1").bytes;
    // Bytes the decoder must pass over: read as text they would show.
    Bytes outline = Text(std::string(33, 'x'));
    // In the underline and advance cases the first byte and word are zeros that no line shows; the
    // mode or flag comes after these three bytes. A vertical adjustment of FFFFh prints as 65535,
    // unsigned. The letters in the paragraph-number cases must be consumed without showing.
    const FunctionCase cases[] = {
        {"a font face change with its four names",
         Function(0xD4, 0x1A, Concat({FontFaceDescriptor(), Words({static_cast<uint16_t>(names.size())}), names})),
         With(FONT_FACE_LINES, {"      Typeface Name & Pitch/Point Size:\n", "        Sans\n", "      Attribute Description:\n",
                                "        Bold\n", "      Extension:\n", "        ttf\n", "      Group:\n", "        G1\n",
                                "\n"})},
        {"a font face change without names", Function(0xD4, 0x1A, Concat({FontFaceDescriptor(), Words({0})})),
         With(FONT_FACE_LINES, {"\n"})},
        {"an outline definition of the fixed size", Function(0xD3, 0x0E, outline),
         {"  Paragraph Outline Define\n", "\n"}},
        {"an outline definition with more", Function(0xD3, 0x0E, Concat({outline, Text("more")})),
         {"  Paragraph Outline Define\n", "\n"}},
        {"underline spaces mode", Function(0xD4, 0x02, ByteWriter().u8(0).u16(0).u8(3).bytes),
         {"  Set Underline Spaces Mode\n", "    Mode:          3h (     3)\n", "\n"}},
        {"underline tabs mode", Function(0xD4, 0x03, ByteWriter().u8(0).u16(0).u8(0x11).bytes),
         {"  Set Underline Tabs Mode\n", "    Mode:         11h (    17)\n", "\n"}},
        {"horizontal advance", Function(0xD4, 0x04, ByteWriter().u8(0).u16(0).u8(1).u16(1200).bytes),
         {"  Horizontal Advance\n", "    Relative/Absolute Flag:     1h (     1)\n",
          "    Pos/Adjustment (LXUs):    4b0h (  1200)\n", "\n"}},
        {"vertical advance", Function(0xD4, 0x05, ByteWriter().u8(0).u16(0).u8(0).u16(0xFFFF).bytes),
         {"  Vertical Advance\n", "    Relative/Absolute Flag:     0h (     0)\n",
          "    Pos/Adjustment (LXUs):   ffffh ( 65535)\n", "\n"}},
        {"paragraph number on", Function(0xD4, 0x32, Text("abcdefg")), {"  Paragraph Number On\n", "\n"}},
        {"paragraph number off", Function(0xD4, 0x33, Text("abc")), {"  Paragraph Number Off\n", "\n"}},
    };
    for (const FunctionCase& c : cases)
        ExpectDecodedExactly(c);
}

TEST_F(TextStreamFunctions, PlatformFunctionsShowPensAndBrushes)
{
    // The same four channels take one byte each in the 32-bit functions and one word each in the
    // 64-bit ones, so a mix-up of the two changes both the values and the bytes consumed.
    const Bytes byteColour = {1, 2, 3, 4};
    const Bytes wordColour = Words({0x1234, 0x56, 0, 0xFFFF});
    const Lines byteColourLines = {"    Red:       1h (    1) ", "    Green:     2h (    2) ", "    Blue:      3h (    3) ",
                                   "    Trans:     4h (    4) "};
    const Lines wordColourLines = {"    Red:    1234h ( 4660) ", "    Green:    56h (   86) ",
                                   "    Blue:      0h (    0) ", "    Trans:  ffffh (65535) "};
    // Puts the title before the channel lines and the closing newline entry after them, which is
    // all that differs between the plain colour functions.
    auto titled = [](const char* title, const Lines& fields) {
        Lines lines = {title};
        lines.insert(lines.end(), fields.begin(), fields.end());
        lines.push_back("\n");
        return lines;
    };
    auto gradient = [](BYTE flag, const Bytes& extents) {
        // Extents follow only when bit 80h of the flag is set: flags 81h and 80h below carry four
        // of them, flag 01h none. Flag and extents are passed separately, so a new case has to
        // keep them in step.
        return ByteWriter().u32(90).u16(1).u16(2).u8(flag).raw(extents).bytes;
    };
    // Extents in the 32-bit gradient are signed words: FFFFh widens to ffffffffh, or -1. In the
    // 64-bit one they have a 16-bit fraction, so FFFF8000h shows as whole part -1 and fraction
    // 32768, which is -0.5. The brush foreground case with gradient type 2 holds a count of 2, two
    // colours of four words and one position, 777. With type 0 a single colour follows directly,
    // and its lines are indented two columns deeper than wordColourLines, so they are written out.
    const FunctionCase cases[] = {
        {"pen foreground colour, 64-bit", Platform(0x0D, wordColour),
         titled("  Pen Foreground Color (64-bit)\n", wordColourLines)},
        {"pen background colour, 32-bit", Platform(0x0E, byteColour),
         titled("  Pen Background Color (32-bit)\n", byteColourLines)},
        {"pen background colour, 64-bit", Platform(0x0F, wordColour),
         titled("  Pen Background Color (64-bit)\n", wordColourLines)},
        {"pen style", Platform(0x10, Words({7})), {"  Pen Style\n", "    Index: 7\n", "\n"}},
        {"pen size, 16-bit", Platform(0x12, Words({300, 200})),
         {"  Pen Size - 16 bit (1200ths)\n", "    Width:   12ch (  300)\n", "    Height:   c8h (  200)\n", "\n"}},
        {"pen size, 32-bit", Platform(0x13, ByteWriter().u32(0x18000).u32(0x20000).bytes),
         {"  Pen Size - 32 bit (1200ths)\n", "    Width:  0001.8000h (i:    1 f:32768)\n",
          "    Height: 0002.0000h (i:    2 f:00000)\n", "\n"}},
        {"brush gradient, 32-bit, with extents", Platform(0x14, gradient(0x81, Words({10, 0xFFFF, 300, 400}))),
         {"  Brush Gradient (32-bit)\n", "    Angle:    90\n", "    Horz Ref: 1\n", "    Vert Ref: 2\n",
          "    Flag:     81h\n", "    Horz Extent Min: (1200)    ah (   10)\n",
          "    Vert Extent Min: (1200) ffffffffh (   -1)\n", "    Horz Extent Max: (1200)  12ch (  300)\n",
          "    Vert Extent Max: (1200)  190h (  400)\n", "\n"}},
        {"brush gradient without extents", Platform(0x14, gradient(0x01, {})),
         {"  Brush Gradient (32-bit)\n", "    Angle:    90\n", "    Horz Ref: 1\n", "    Vert Ref: 2\n",
          "    Flag:     1h\n", "\n"}},
        {"brush gradient, 64-bit",
         Platform(0x15, gradient(0x80, ByteWriter().u32(0x10000).u32(0xFFFF8000).u32(0x28000).u32(0x30000).bytes)),
         {"  Brush Gradient (64-bit)\n", "    Angle:    90\n", "    Horz Ref: 1\n", "    Vert Ref: 2\n",
          "    Flag:     80h\n", "    Horz Extent Min: (1200) 0001.0000h (i:    1 f:00000)\n",
          "    Vert Extent Min: (1200) ffff.8000h (i:   -1 f:32768)\n",
          "    Horz Extent Max: (1200) 0002.8000h (i:    2 f:32768)\n",
          "    Vert Extent Max: (1200) 0003.0000h (i:    3 f:00000)\n", "\n"}},
        {"brush foreground colours, 64-bit",
         Platform(0x17, Concat({{2}, Words({2, 1, 0x100, 2, 3, 4, 5, 6, 0xFFFF, 777})})),
         {"  Brush Foreground Color (64-bit)\n", "    Gradient Type:  2\n", "        2 Colors Defined",
          "          1. R:  1h (  1) G: 100h (256) B:  2h (  2) T:  3h (  3)",
          "          2. R:  4h (  4) G:  5h (  5) B:  6h (  6) T: ffffh (65535)", "      Color Position Array:\n",
          "        1. 777\n", "\n"}},
        {"brush foreground colour, 64-bit, plain", Platform(0x17, Concat({{0}, wordColour})),
         {"  Brush Foreground Color (64-bit)\n", "    Gradient Type:  0\n", "      Red:    1234h ( 4660) ",
          "      Green:    56h (   86) ", "      Blue:      0h (    0) ", "      Trans:  ffffh (65535) ", "\n"}},
        {"brush background colour, 32-bit", Platform(0x18, byteColour),
         titled("  Brush Background Color (32-bit)\n", byteColourLines)},
        {"brush background colour, 64-bit", Platform(0x19, wordColour),
         titled("  Brush Background Color (64-bit)\n", wordColourLines)},
        {"brush pattern", Platform(0x1A, Words({9})), {"  Brush Pattern\n", "    Index: 9\n", "\n"}},
    };
    for (const FunctionCase& c : cases)
        ExpectDecodedExactly(c);
}
}
