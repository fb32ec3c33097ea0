/*
 * Checks how lines reach the lists: nesting by associated counts, indentation, and the routing of
 * error lines. The tests set the decoder's global list handle, flags and record positions, emit
 * lines through the real functions, then read text and item data back from a captured list. A
 * count has to be announced before the title it belongs to, since the next title takes it as its
 * marker.
 */
#include "gfx_fixture.h"

#include "inspector/docformat/dump_sinks.h"
#include "inspector/graphics/gfx_lines.h"

#include "tests/inspector/fixtures/line_capture.h"

namespace {
using TreeLines = GfxTest;

// What ReadAssociatedCount hands over before a record's title.
void Associate(DWORD count)
{
    // Count and flag are set before the line is emitted. In a tree list the count line itself does
    // not appear, as the expected lists show; it just passes the count on.
    g_pendingAssocCount = count;
    g_treeFlags |= TREE_COUNT_PENDING;
    EmitTreeLine(g_hGfxList, "(count line)");
}

void Title(const char* text)
{
    EmitTreeLine(g_hGfxList, text);
}

// P announces 2, so R and S are its children. R announces 1, which C uses up, so S drops back to
// P's level and N to the top. A then takes B, C and D, and E is on top again.
TEST_F(TreeLines, AssociatedRecordsNestUnderTheirRecordWithItsCountAsMarker)
{
    LineCapture list;
    g_hGfxList = list.handle();
    g_treeFlags = TREE_LINES;
    g_gfxRecordStart = 0x44;
    Associate(2);
    Title("P");
    Associate(1);
    Title("R");
    Title("C");
    Title("S");
    Title("N");
    Associate(3);
    Title("A");
    Title("B");
    Title("C");
    Title("D");
    Title("E");
    EXPECT_EQ(list.lines(), (Lines{"2P", "-1R", "--C", "-S", "N", "3A", "-B", "-C", "-D", "E"}));
    // Nested or not, each of the ten lines carries the start of the current record.
    EXPECT_EQ(list.itemData(), ItemData(10, 0x44));
}

// Flat mode still swallows the count line, but shows neither marker nor dashes.
TEST_F(TreeLines, AFlatListOpensNoLevels)
{
    LineCapture list;
    g_hGfxList = list.handle();
    g_treeFlags = TREE_LINES | TREE_FLAT;
    Associate(2);
    Title("P");
    Title("R");
    EXPECT_EQ(list.lines(), (Lines{"P", "R"}));
}

TEST_F(TreeLines, WithoutTreeLinesEveryLineIsPlain)
{
    LineCapture details;
    g_hGfxList = details.handle();
    Associate(2);
    Title("P");
    EXPECT_EQ(details.lines(), (Lines{"(count line)", "P"}));
    EXPECT_EQ(details.itemData(), (ItemData{0, 0}));
}

TEST_F(TreeLines, DeepTreesStopAtTheLevelLimitAndLongLinesAreCut)
{
    LineCapture list;
    g_hGfxList = list.handle();
    g_treeFlags = TREE_LINES;
    for (int i = 0; i < TREE_MAX_LEVELS; ++i) {
        Associate(1);
        Title("deep");
    }
    EXPECT_EQ(g_treeDepth, TREE_MAX_LEVELS - 1);
    Associate(1);
    EXPECT_EQ(g_treeDepth, TREE_MAX_LEVELS - 1);
    std::string longText(400, 'x');
    Title(longText.c_str());
    Lines lines = list.lines();
    ASSERT_EQ(lines.size(), 65u);
    EXPECT_EQ(lines[1], "-1deep");
    EXPECT_EQ(lines[26], std::string(26, '-') + "1deep");
    EXPECT_EQ(lines[27], std::string(26, '-') + "deep");
    EXPECT_EQ(lines[64], std::string(26, '-') + std::string(TREE_LINE_SIZE - 1 - 26, 'x'));
}

// 100 pushes show 39 levels of two spaces, 78 in all. After 99 pops one level is left; had the
// count stopped at 39, nothing would be.
TEST_F(TreeLines, IndentationCountsEveryPushButShowsAtMost39Levels)
{
    for (int i = 0; i < 100; ++i)
        Indent(INDENT_PUSH);
    EXPECT_EQ(std::string(g_gfxIndent), std::string(78, ' '));
    for (int i = 0; i < 99; ++i)
        Indent(INDENT_POP);
    EXPECT_EQ(std::string(g_gfxIndent), "  ");
    Indent(INDENT_POP);
    // One pop too many must not push the count below zero, or the next push would show no
    // indentation. An unknown value such as 7 changes nothing.
    Indent(INDENT_POP);
    EXPECT_EQ(std::string(g_gfxIndent), "");
    Indent(INDENT_PUSH);
    Indent(7);
    EXPECT_EQ(std::string(g_gfxIndent), "  ");
    Indent(INDENT_RESET);
    EXPECT_EQ(std::string(g_gfxIndent), "");
}

// In details the line carries the record's end, 0x300; in the corruption list it carries the
// record's zero-based number, 5 - 1 = 4. "list error" appears in neither, because the output is
// terse and no corruption list is set yet.
TEST_F(TreeLines, ErrorLinesGoToTheCorruptionListOrTheDetailsButNeverToAList)
{
    LineCapture details, corruption;
    g_gfxRecordCount = 5;
    g_gfxRecordEnd = 0x300;

    EmitErrorLine(details.handle(), "detail error");
    g_gfxTerse = TRUE;
    EmitErrorLine(details.handle(), "list error");
    g_hCorruptionList = corruption.handle();
    EmitErrorLine(nullptr, "walk error");
    UnpackLXG2(nullptr, nullptr, FALSE);
    // Cleared before the captured list goes away, so that no later error line is sent to its
    // handle.
    g_hCorruptionList = nullptr;

    EXPECT_EQ(details.lines(), Lines{"detail error"});
    EXPECT_EQ(details.itemData(), ItemData{0x300 | LINE_ERROR});
    EXPECT_EQ(corruption.lines(), (Lines{"walk error", "error in UnpackLXG2..."}));
    EXPECT_EQ(corruption.itemData(), (ItemData{4 | LINE_ERROR, 4 | LINE_ERROR}));
}
}
