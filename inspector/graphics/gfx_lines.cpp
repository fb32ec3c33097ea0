/*
 * Builds graphics lines in the shared buffer g_gfxLine and sends them to the list of the current
 * run. In a tree run a line gets a prefix of dashes that shows its level, and levels close by
 * counts that written lines lower. A level opens when EmitTreeLine finds TREE_COUNT_PENDING set:
 * that call takes g_pendingAssocCount and writes no line. Error lines go their own way and leave
 * the tree alone.
 */
#include "gfx_lines.h"

#include "inspector/docformat/dump_sinks.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
constexpr char TREE_TEMPLATE[] = "--------------------------";
constexpr int TREE_TEMPLATE_LENGTH = sizeof TREE_TEMPLATE - 1;
// Two blanks a level; the string holds 79 characters.
constexpr int INDENT_SHOWN_LEVELS = (GFX_INDENT_SIZE - 1) / 2;

void FormatAt(size_t start, const char* format, va_list args)
{
    // At 447 only the terminator still fits, so appending to a full line does nothing; the test
    // also keeps the unsigned subtraction below from wrapping.
    if (start < GFX_LINE_SIZE - 1)
        std::vsnprintf(g_gfxLine + start, GFX_LINE_SIZE - start, format, args);
}

void ShowIndentDepth()
{
    // Depth 41 shows 39 levels, 78 blanks, and needs three pops before the indentation gets
    // shorter.
    int shown = g_gfxIndentDepth < INDENT_SHOWN_LEVELS ? g_gfxIndentDepth : INDENT_SHOWN_LEVELS;
    std::memset(g_gfxIndent, ' ', static_cast<size_t>(shown) * 2);
    g_gfxIndent[shown * 2] = '\0';
}

// Lowers the count of the current level; a level found at 0 closes and the
// one below it counts down in turn.
void CountDownTree()
{
    // A level opened with 3 spans four lines, at counts 3, 2, 1 and 0; the fourth closes it and
    // lowers the level below once, so a nested group counts there as one item.
    while (g_treeDepth >= 0) {
        if (g_treeCounts[g_treeDepth] != 0) {
            --g_treeCounts[g_treeDepth];
            return;
        }
        --g_treeDepth;
    }
}

void OpenTreeLevel()
{
    // A 65th level is refused: the count is dropped and lines stay where they are.
    if (g_treeDepth + 1 >= TREE_MAX_LEVELS) {
        g_pendingAssocCount = 0;
        return;
    }
    ++g_treeDepth;
    g_treeCounts[g_treeDepth] = static_cast<int>(g_pendingAssocCount);
    g_treeShowCount = TRUE;
}

void BuildTreePrefix()
{
    int dashes = g_treeDepth < TREE_TEMPLATE_LENGTH ? g_treeDepth : TREE_TEMPLATE_LENGTH;
    std::memcpy(g_treeLine, TREE_TEMPLATE, static_cast<size_t>(dashes));
    g_treeLine[dashes] = '\0';
    // Levels deeper than the template show dashes only, without a count.
    if (g_treeDepth <= TREE_TEMPLATE_LENGTH) {
        if (g_treeShowCount)
            std::snprintf(g_treeLine + dashes, TREE_LINE_SIZE - dashes, "%d", g_treeCounts[g_treeDepth]);
        else
            std::strcpy(g_treeLine + dashes, "-");
    }
    g_treeShowCount = FALSE;
}

DWORD ListLineData(DWORD offset)
{
    return offset & LINE_TARGET_MASK;
}
}

void FormatGfxLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatAt(0, format, args);
    va_end(args);
}

void AppendGfxLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatAt(std::strlen(g_gfxLine), format, args);
    va_end(args);
}

void EmitGfxLine(const char* format, ...)
{
    if (!NormalLinesListed())
        return;
    va_list args;
    va_start(args, format);
    FormatAt(0, format, args);
    va_end(args);
    EmitTreeLine(g_hGfxList, g_gfxLine);
}

void Indent(BYTE op)
{
    if (op == INDENT_PUSH)
        ++g_gfxIndentDepth;
    else if (op == INDENT_POP && g_gfxIndentDepth > 0)
        --g_gfxIndentDepth;
    else if (op == INDENT_RESET)
        g_gfxIndentDepth = 0;
    else if (op != INDENT_POP)
        return;
    ShowIndentDepth();
}

void EmitTreeLine(HWND list, LPCSTR text)
{
    // The tree's levels shape list lines only.
    if (list == nullptr)
        return;
    if ((g_treeFlags & TREE_LINES) == 0) {
        EmitLine(list, text);
        return;
    }
    if (g_treeFlags & TREE_COUNT_PENDING) {
        g_treeFlags &= ~TREE_COUNT_PENDING;
        if ((g_treeFlags & TREE_FLAT) == 0)
            OpenTreeLevel();
        return;
    }
    if (g_treeDepth < 0) {
        AddLineData(list, text, ListLineData(g_gfxRecordStart));
        return;
    }
    // The prefix needs the level and count as they are before this line is taken off them, so it
    // is built first.
    BuildTreePrefix();
    CountDownTree();
    size_t used = std::strlen(g_treeLine);
    std::snprintf(g_treeLine + used, TREE_LINE_SIZE - used, "%s", text);
    AddLineData(list, g_treeLine, ListLineData(g_gfxRecordStart));
    g_pendingAssocCount = 0;
}

void EmitErrorLine(HWND list, LPCSTR text)
{
    // During a corruption walk the item data is the record number, zero for the first record;
    // otherwise it is the current record end.
    if (g_hCorruptionList != nullptr)
        AddLineData(g_hCorruptionList, text, ((g_gfxRecordCount - 1) & LINE_TARGET_MASK) | LINE_ERROR);
    else if (list != nullptr && !g_gfxTerse)
        AddLineData(list, text, (g_gfxRecordEnd & LINE_TARGET_MASK) | LINE_ERROR);
}

void UnpackLXG2(const BYTE*, BYTE*, BOOL)
{
    EmitErrorLine(g_hGfxList, "error in UnpackLXG2...");
}
