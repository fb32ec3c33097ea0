#include "dump_sinks.h"

#include "../seam/output_seam.h"

#include <cstring>

PrintState g_print = {nullptr, 0, 0};
HWND g_hCorruptionList = nullptr;
HWND g_hDetailList = nullptr;
SHORT g_invalidTextState = 0;

namespace {
constexpr size_t CODE_LINE_SIZE = 128;
constexpr char INVALID_TEXT_SUFFIX[] = "    //invalid text";
// The tree's picture of a line of data.
constexpr int TREE_IMAGE_DATA = 2;

void PrintLine(LPCSTR text)
{
    if (g_print.y + g_print.lineHeight >= SeamPageHeight(g_print.pDC)) {
        SeamNewPage(g_print.pDC);
        g_print.y = g_print.lineHeight;
    }
    if (text[0] != '\0')
        SeamTextOut(g_print.pDC, 2, g_print.y, text);
    g_print.y += g_print.lineHeight;
}

// While printing, a detail's own lines and its links go to the paper with the
// rest, and the list on screen keeps what it showed.
void AddWithData(HWND list, LPCSTR text, DWORD itemData)
{
    if (g_print.pDC != nullptr) {
        PrintLine(text);
        return;
    }
    int index = SeamListAddString(list, text);
    if (index >= 0)
        SeamListSetItemData(list, index, itemData);
}

// Whether the filter shows a line for the code that starts with this byte.
bool ClassShown(BYTE code, DWORD mask1, DWORD mask2)
{
    if (code == 0x00)
        return true;
    if (code <= 0x20)
        return (mask2 & 0x02) != 0;
    if (code <= 0x7F)
        return (mask2 & 0x04) != 0;
    if (code <= 0xCF)
        return (mask2 & 0x08) != 0;
    if (code <= 0xEF)
        return (mask1 & (1u << (code - 0xD0))) != 0;
    return (mask2 & 0x10) != 0;
}
}

void EmitLine(HWND list, LPCSTR text)
{
    if (list == nullptr)
        return;
    if (g_print.pDC != nullptr)
        PrintLine(text);
    else
        SeamListAddString(list, text);
}

void AddLineOrFallback(HWND list, LPCSTR text)
{
    HWND target = list != nullptr ? list : g_hCorruptionList;
    if (target != nullptr)
        SeamListAddString(target, text);
}

void AddLineData(HWND list, LPCSTR text, DWORD itemData)
{
    if (list != nullptr)
        AddWithData(list, text, itemData);
}

void AddLineDataOrFallback(HWND list, LPCSTR text, DWORD itemData)
{
    AddLineData(list != nullptr ? list : g_hCorruptionList, text, itemData);
}

HTREEITEM AddTreeItem(HWND tree, HTREEITEM parent, LPCSTR text)
{
    return SeamTreeInsertItem(tree, parent, text, TREE_IMAGE_DATA);
}

void AddCodeLine(HWND list, LPCSTR text, DWORD itemData, BOOL detail, DWORD mask1, DWORD mask2, BYTE code)
{
    char line[CODE_LINE_SIZE];
    std::strncpy(line, text, CODE_LINE_SIZE - 1);
    line[CODE_LINE_SIZE - 1] = '\0';

    if (detail) {
        if (g_invalidTextState != 0)
            std::strncat(line, INVALID_TEXT_SUFFIX, CODE_LINE_SIZE - 1 - std::strlen(line));
    } else if (g_invalidTextState != 0) {
        itemData |= LINE_INVALID_TEXT;
        // The end marker's line closes the invalid text whether or not it is
        // shown: the recount walks with no list and counts by this state.
        if (g_invalidTextState == -1)
            g_invalidTextState = 0;
        if ((mask2 & 0x80000000u) == 0)
            return;
    }

    if (ClassShown(code, mask1, mask2) && list != nullptr)
        AddWithData(list, line, itemData);
}
