/*
 * Pins down where an output routine sends a line: to the given list, the corruption list, the
 * printer or nowhere. The tests steer this through three globals: g_hCorruptionList is the
 * fallback list, g_invalidTextState says whether a line lies in invalid text, and g_print diverts
 * output to paper while it holds a device context. A LineCapture returns texts and item data as
 * parallel vectors, and a PrintCapture returns texts with their y positions from finish().
 */
#include "inspector/docformat/dump_sinks.h"

#include "tests/inspector/fixtures/decoder_test.h"
#include "tests/inspector/fixtures/line_capture.h"
#include "tests/inspector/fixtures/print_capture.h"

#include <string>

namespace {
using DumpSinks = DecoderTest;

// The order of the calls matters: a null list drops the line while g_hCorruptionList is unset and
// reaches the corruption list once it is set. Lines added without data carry item data 0.
TEST_F(DumpSinks, FallbackSinksWriteToTheCorruptionListOnlyDuringACheck)
{
    LineCapture page, corruption;

    AddLineOrFallback(page.handle(), "to the page");
    AddLineDataOrFallback(page.handle(), "to the page with data", 7);
    AddLineOrFallback(nullptr, "dropped: no check runs");
    AddLineDataOrFallback(nullptr, "dropped too", 8);

    g_hCorruptionList = corruption.handle();
    AddLineOrFallback(nullptr, "during a check");
    AddLineDataOrFallback(nullptr, "during a check with data", 9);
    AddLineOrFallback(page.handle(), "a given list still wins");

    EXPECT_EQ(page.lines(), (std::vector<std::string>{"to the page", "to the page with data", "a given list still wins"}));
    EXPECT_EQ(page.itemData(), (std::vector<DWORD>{0, 7, 0}));
    EXPECT_EQ(corruption.lines(), (std::vector<std::string>{"during a check", "during a check with data"}));
    EXPECT_EQ(corruption.itemData(), (std::vector<DWORD>{0, 9}));
}

// Unlike the fallback sinks, these three ignore the corruption list, which is set here so that a
// detour into it would show.
TEST_F(DumpSinks, LinesWithoutAListGoNowhere)
{
    LineCapture corruption;
    g_hCorruptionList = corruption.handle();
    EmitLine(nullptr, "emit");
    AddLineData(nullptr, "data", 1);
    AddCodeLine(nullptr, "code", 1, FALSE, 0xFFFFFFFF, 0xFFFFFFFF, 'A');
    EXPECT_TRUE(corruption.lines().empty());
}

struct ClassCase
{
    BYTE code;
    DWORD mask1;
    DWORD mask2;
    bool shown;
};

// The cases probe the edges of the ranges: 0x01 to 0x20 follow bit 1 of mask2, 0x21 to 0x7F bit 2,
// 0x80 to 0xCF bit 3 and 0xF0 to 0xFF bit 4. Codes 0xD0 to 0xEF use bit code - 0xD0 of mask1, so
// 0xEF needs bit 31 and 0x7FFFFFFF hides it even with mask2 full.
TEST_F(DumpSinks, CodeLinesFollowTheFilterClassOfTheirFirstByte)
{
    const ClassCase cases[] = {
        {0x00, 0, 0, true},            // a stray zero shows under every mask
        {0x01, 0, 0x02, true},         {0x20, 0, 0x02, true},   {0x20, 0, 0xFD, false},
        {0x21, 0, 0x04, true},         {0x7F, 0, 0x04, true},   {0x7F, 0, 0xFB, false},
        {0x80, 0, 0x08, true},         {0xCF, 0, 0x08, true},   {0x80, 0, 0x04, false},
        {0xD0, 0x1, 0, true},          {0xD1, 0x1, 0, false},   {0xEF, 0x80000000, 0, true},
        {0xEF, 0x7FFFFFFF, 0xFFFFFFFF, false},
        {0xF0, 0, 0x10, true},         {0xFF, 0, 0x10, true},   {0xFE, 0xFFFFFFFF, 0xEF, false},
    };
    for (const ClassCase& c : cases) {
        LineCapture list;
        AddCodeLine(list.handle(), "line", 0x1234, FALSE, c.mask1, c.mask2, c.code);
        EXPECT_EQ(list.lines().size(), c.shown ? 1u : 0u)
            << "code 0x" << std::hex << unsigned(c.code) << " masks " << c.mask1 << "/" << c.mask2;
        if (c.shown) {
            EXPECT_EQ(list.itemData()[0], 0x1234u);
        }
    }
}

// State 1 lasts from line to line. State -1 marks the closing line, which still gets
// LINE_INVALID_TEXT and then sets the state to 0, so "after" is plain.
TEST_F(DumpSinks, InvalidTextIsMarkedAndTheEndMarkerLineClosesIt)
{
    LineCapture list;
    g_invalidTextState = 1;
    AddCodeLine(list.handle(), "inside", 0x10, FALSE, 0xFFFFFFFF, 0xFFFFFFFF, 'A');
    EXPECT_EQ(g_invalidTextState, 1);
    g_invalidTextState = -1;
    AddCodeLine(list.handle(), "end marker", 0x20, FALSE, 0xFFFFFFFF, 0xFFFFFFFF, 0xF4);
    EXPECT_EQ(g_invalidTextState, 0);
    AddCodeLine(list.handle(), "after", 0x30, FALSE, 0xFFFFFFFF, 0xFFFFFFFF, 'A');

    EXPECT_EQ(list.lines(), (std::vector<std::string>{"inside", "end marker", "after"}));
    EXPECT_EQ(list.itemData(), (std::vector<DWORD>{0x10 | LINE_INVALID_TEXT, 0x20 | LINE_INVALID_TEXT, 0x30}));
}

// Bit 31 of mask2 overrides the class rules: even a zero byte is dropped here. The step from -1 to
// 0 must not depend on a line being written, or the next valid line would be taken for the closing
// one.
TEST_F(DumpSinks, InvalidTextIsDroppedWithoutBit31AndTheStateStillCloses)
{
    LineCapture list;
    g_invalidTextState = 1;
    AddCodeLine(list.handle(), "zero inside", 0, FALSE, 0xFFFFFFFF, 0x7FFFFFFF, 0x00);
    g_invalidTextState = -1;
    AddCodeLine(list.handle(), "end marker", 0, FALSE, 0xFFFFFFFF, 0x7FFFFFFF, 0xF4);
    EXPECT_EQ(g_invalidTextState, 0);
    EXPECT_TRUE(list.lines().empty());

    // The recount walks with no list: the state must close there too.
    g_invalidTextState = -1;
    AddCodeLine(nullptr, "end marker", 0, FALSE, 0xFFFFFFFF, 0xFFFFFFFF, 0xF4);
    EXPECT_EQ(g_invalidTextState, 0);
}

TEST_F(DumpSinks, DetailLinesInsideInvalidTextCarryTheSuffixAndKeepTheState)
{
    LineCapture list;
    g_invalidTextState = 1;
    // TRUE asks for a detail line, which shows invalid text by its suffix and leaves the item data
    // unflagged.
    AddCodeLine(list.handle(), "detail", 5, TRUE, 0xFFFFFFFF, 0xFFFFFFFF, 'A');
    EXPECT_EQ(list.lines(), (std::vector<std::string>{"detail    //invalid text"}));
    EXPECT_EQ(list.itemData(), (std::vector<DWORD>{5}));
    EXPECT_EQ(g_invalidTextState, 1);
}

TEST_F(DumpSinks, CodeLinesAreCutAt127Characters)
{
    LineCapture list;
    AddCodeLine(list.handle(), std::string(200, 'x').c_str(), 0, FALSE, 0xFFFFFFFF, 0xFFFFFFFF, 'A');
    g_invalidTextState = 1;
    AddCodeLine(list.handle(), std::string(120, 'y').c_str(), 0, TRUE, 0xFFFFFFFF, 0xFFFFFFFF, 'A');
    ASSERT_EQ(list.lines().size(), 2u);
    EXPECT_EQ(list.lines()[0], std::string(127, 'x'));
    // The limit includes the suffix: 120 characters leave room for 7 more, four spaces and "//i".
    EXPECT_EQ(list.lines()[1], std::string(120, 'y') + "    //i");
}

TEST_F(DumpSinks, PrintingBreaksThePageBeforeALineWouldReachItsBottom)
{
    LineCapture list;
    PrintCapture printer;
    const int lineHeight = 100;
    // For a height of 1050, linesPerPage is 1049 / 100 - 1 = 9: the ninth line spans 900 to 1000,
    // while a tenth would end at 1100 and so starts a new page.
    g_print = {printer.dc(), lineHeight, lineHeight};
    // Lines stand at y = k * h for k >= 1 while y + h stays below the height.
    const int linesPerPage = (printer.pageHeight() - 1) / lineHeight - 1;

    // Two lines more than a page holds give a break and one line after the first of the new page.
    for (int i = 0; i < linesPerPage + 2; ++i)
        EmitLine(list.handle(), i == 1 ? "" : ("line " + std::to_string(i)).c_str());
    EmitLine(nullptr, "not printed");
    std::vector<PrintedLine> printed = printer.finish();

    EXPECT_TRUE(list.lines().empty()) << "printing writes nothing to the list";
    // The missing empty line shifts the indexes: from printed[1] on, entry j holds "line j+1", so
    // entry linesPerPage - 1 opens the second page.
    ASSERT_EQ(printed.size(), static_cast<size_t>(linesPerPage + 1));  // the empty line prints nothing
    EXPECT_EQ(printed[0].y, lineHeight);
    EXPECT_EQ(printed[1].text, "line 2");
    EXPECT_EQ(printed[1].y, 3 * lineHeight) << "the empty line still advanced";
    // The first line of the new page stands one line below the top.
    EXPECT_EQ(printed[linesPerPage - 1].text, "line " + std::to_string(linesPerPage));
    EXPECT_EQ(printed[linesPerPage - 1].y, lineHeight);
    EXPECT_EQ(printed[linesPerPage].y, 2 * lineHeight);
}
}

namespace {
// A null list still drops a line while printing, and the filter masks still apply.
// AddLineOrFallback keeps writing to the list, whereas AddLineDataOrFallback prints.
TEST_F(DumpSinks, WhilePrintingLinesWithDataGoToThePaperAndTheListStaysAsItWas)
{
    LineCapture list, corruption;
    PrintCapture printer;
    g_print = {printer.dc(), 20, 20};
    g_hCorruptionList = corruption.handle();

    AddCodeLine(list.handle(), "the code", 1, TRUE, 0xFFFFFFFF, 0xFFFFFFFF, 0xD1);
    EmitLine(list.handle(), "a field");
    AddLineData(list.handle(), "a link", 2 | LINE_LINK);
    AddLineDataOrFallback(list.handle(), "a line with data", 3);
    AddCodeLine(list.handle(), "filtered out", 4, FALSE, 0, 0, 'A');
    AddLineData(nullptr, "no list", 5);
    AddLineOrFallback(list.handle(), "an error line");
    std::vector<PrintedLine> printed = printer.finish();
    g_print = {nullptr, 0, 0};

    std::vector<std::string> texts;
    std::vector<int> ys;
    for (const PrintedLine& line : printed) {
        texts.push_back(line.text);
        ys.push_back(line.y);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"the code", "a field", "a link", "a line with data"}));
    EXPECT_EQ(ys, (std::vector<int>{20, 40, 60, 80}));
    EXPECT_EQ(list.lines(), std::vector<std::string>{"an error line"}) << "error lines never reach the paper";
    EXPECT_TRUE(corruption.lines().empty());
}
}
