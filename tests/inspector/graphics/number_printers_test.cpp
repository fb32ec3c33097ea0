/*
 * Checks the exact text that the number printers, the title printer and the hex dump send to the
 * list, with g_hGfxList pointed at a LineCapture that collects the lines. The printers take little
 * through their arguments: append mode, precision, hiding and indentation are globals, so a test
 * must set them before it prints. The hex dump tests also open a file and call StartDirectRun
 * first, because a dump takes its bytes from the open file and moves g_gfxPos.
 */
#include "gfx_fixture.h"

#include "inspector/graphics/gfx_lines.h"
#include "inspector/graphics/number_printers.h"

#include "tests/inspector/fixtures/line_capture.h"

#include <functional>

namespace {
using NumberPrinters = GfxTest;

// The printer call is held as a function so that a case can change a global just before it prints,
// after the loop has reset the state.
struct PrinterCase
{
    std::function<void()> print;
    std::string line;
};

TEST_F(NumberPrinters, PrintLabelHexAndDecimalInTheirFixedForms)
{
    // Signed words keep the low 16 bits and extend the sign: 0x12345 becomes 2345h (9029), and
    // 0x8000 becomes ffff8000h (-32768). Fixed values split into a whole part and a raw 16-bit
    // fraction, so 0xFFFF8000 is i:-1 f:32768 signed and i:65535 f:32768 unsigned. The PrintNumber
    // pair chooses between the plain and the fixed form by g_doublePrecision, which is why -2
    // appears in both.
    const PrinterCase cases[] = {
        {[] { PrintWordSigned("Value =", -1, " "); }, "Value = ffffffffh (   -1) "},
        {[] { PrintWordSigned("Value =", 0x12345, " "); }, "Value = 2345h ( 9029) "},
        {[] { PrintWordSigned("Value =", 0x8000, "."); }, "Value = ffff8000h (-32768)."},
        {[] { PrintWordUnsigned("Value =", -1, " "); }, "Value = ffffh (65535) "},
        {[] { PrintWordUnsigned("Value =", 7, ""); }, "Value =    7h (    7)"},
        {[] { PrintFixedSigned("Fixed =", 0xFFFF8000, " "); }, "Fixed = ffff.8000h (i:   -1 f:32768) "},
        {[] { PrintFixedSigned("Fixed =", 0x00010001, " "); }, "Fixed = 0001.0001h (i:    1 f:00001) "},
        {[] { PrintFixedUnsigned("Fixed =", 0x80000000, " "); }, "Fixed = 8000.0000h (i:32768 f:00000) "},
        {[] { PrintFixedUnsigned("Fixed =", 0xFFFF8000, " "); }, "Fixed = ffff.8000h (i:65535 f:32768) "},
        {[] { PrintNumberSigned("N =", -2, " "); }, "N = fffffffeh (   -2) "},
        {[] { g_doublePrecision = 1; PrintNumberSigned("N =", -2, " "); }, "N = ffff.fffeh (i:   -1 f:65534) "},
        {[] { g_doublePrecision = 1; PrintNumberUnsigned("N =", 0x00028000, " "); }, "N = 0002.8000h (i:    2 f:32768) "},
        {[] { Indent(INDENT_PUSH); PrintWordUnsigned("In =", 1, " "); }, "  In =    1h (    1) "},
        {[] { PrintRecordTitle("Polyline"); }, "Polyline: "},
    };
    for (const PrinterCase& c : cases) {
        LineCapture details;
        g_hGfxList = details.handle();
        // Some cases switch the precision or push the indent; without these two resets that state
        // would carry over into the cases after them.
        g_doublePrecision = 0;
        Indent(INDENT_RESET);
        c.print();
        EXPECT_EQ(details.lines(), Lines{c.line});
    }
}

TEST_F(NumberPrinters, AppendModeBuildsOneLineAndTurnsALineFeedSuffixIntoABlank)
{
    LineCapture details;
    g_hGfxList = details.handle();
    FormatGfxLine("Both: ");
    // From here the printers add to the text FormatGfxLine left in g_gfxLine, and nothing goes to
    // the list.
    g_gfxAppend = TRUE;
    PrintWordSigned("a", 1, "\n");
    PrintWordUnsigned("b", 2, "\n!");
    PrintFixedSigned("c", 0x30000, "\n");
    g_gfxAppend = FALSE;
    EXPECT_TRUE(details.lines().empty());
    // The word printers replace a suffix that begins with a line feed by one blank, so the "!"
    // after b is dropped too. The fixed printer keeps its line feed, which ends the joined line.
    EXPECT_EQ(std::string(g_gfxLine), "Both: a    1h (    1) b    2h (    2) c 0003.0000h (i:    3 f:00000)\n");
}

TEST_F(NumberPrinters, ATransformedPairSharesALineOnlyWhenTheTransformMoves)
{
    LineCapture details;
    g_hGfxList = details.handle();
    Indent(INDENT_PUSH);
    // Equal values print once. After the matrix gets an offset of 3, the pair 5 and 8 prints both
    // numbers on one line.
    PrintTransformedPair("X:", 5, 5);
    g_currentMatrix.m4 = {3, 0};
    PrintTransformedPair("X:", 5, 8);
    // An ordinary print afterwards must start its own indented line, which shows that joining the
    // pair left no append state behind.
    PrintWordSigned("Next", 1, " ");
    EXPECT_EQ(details.lines(), (Lines{"  X:    5h (    5) ", "  X:    5h (    5)     8h (    8) ", "  Next    1h (    1) "}));
}

TEST_F(NumberPrinters, EdgesAndSizesUseTheirLabels)
{
    LineCapture details;
    g_hGfxList = details.handle();
    PrintEdges(1, 2, 3, 4);
    // Sizes are differences shown as unsigned words: the width is 30 - 10 = 20, and the height 4 -
    // 5 = -1 comes out as ffffh (65535).
    PrintSize(10, 30, 5, 4);
    EXPECT_EQ(details.lines(), (Lines{"Left Edge (X)   =    1h (    1) ", "Right Edge (X)  =    2h (    2) ",
                                      "Bottom Edge (Y) =    3h (    3) ", "Top Edge (Y)    =    4h (    4) ",
                                      "Width (X)   =   14h (   20) ", "Height (Y)  = ffffh (65535) "}));
}

TEST_F(NumberPrinters, HiddenRecordsHaveNoTitle)
{
    LineCapture details;
    g_hGfxList = details.handle();
    g_gfxHidden = TRUE;
    PrintRecordTitle("Arc");
    EXPECT_TRUE(details.lines().empty());
}

Bytes Letters(size_t count)
{
    Bytes bytes;
    for (size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<unsigned char>('A' + i));
    return bytes;
}

// Each call counts its offsets from 0000 again, and a short last row is filled up with zeros that
// show as dots. In the text column 0x20 stays a blank, while 0x01, 0x7F and 0xE9 become dots.
TEST_F(NumberPrinters, HexDumpsShowSixteenPositionsALineWithZerosAfterTheData)
{
    LineCapture details;
    OpenGfx gfx(Concat({Letters(20), Bytes{0x01, 0x7F, 0x20, 0xE9}}));
    StartDirectRun(gfx, details.handle());
    g_gfxHexDumps = 1;
    HexDump(20);
    HexDump(4);
    // Zero and negative counts print nothing and read nothing, so the position checked below is
    // still 20 + 4 = 24.
    HexDump(0);
    HexDump(-3);
    EXPECT_EQ(details.lines(),
              (Lines{"0000- 41 42 43 44 45 46 47 48  49 4a 4b 4c 4d 4e 4f 50   ABCDEFGH IJKLMNOP",
                     "0010- 51 52 53 54 00 00 00 00  00 00 00 00 00 00 00 00   QRST.... ........",
                     "0000- 01 7f 20 e9 00 00 00 00  00 00 00 00 00 00 00 00   .. ..... ........"}));
    EXPECT_EQ(g_gfxPos, 24u);
}

TEST_F(NumberPrinters, HexDumpsEndAtTheEndOfDataAndSkipTheSameBytesWhenOff)
{
    LineCapture details;
    OpenGfx gfx(Letters(20));
    StartDirectRun(gfx, details.handle());
    g_gfxHexDumps = 1;
    // The end of data is met while the second row is being filled, so its message comes before
    // that row. The four bytes already read are still shown, and no rows follow for the rest of
    // the 1000.
    HexDump(1000);
    EXPECT_EQ(details.lines(),
              (Lines{"0000- 41 42 43 44 45 46 47 48  49 4a 4b 4c 4d 4e 4f 50   ABCDEFGH IJKLMNOP",
                     "\nUnexpected EOF while reading data.\n",
                     "0010- 51 52 53 54 00 00 00 00  00 00 00 00 00 00 00 00   QRST.... ........"}));

    StartDirectRun(gfx, details.handle());
    g_gfxHexDumps = 0;
    details.clear();
    // With dumps off the bytes must still be consumed, or the next field would be read from the
    // wrong place.
    HexDump(17);
    EXPECT_TRUE(details.lines().empty());
    EXPECT_EQ(g_gfxPos, 17u);
}
}
