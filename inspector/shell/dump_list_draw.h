#pragma once
// Drawing of one owner-drawn dump-list line from its text and item data:
// links underlined and blue, errors red (or blue), invalid text struck out,
// leading spaces as indentation.
#include <windows.h>

struct DumpListStyle
{
    bool strikeInvalidText;  // LINE_INVALID_TEXT strikes the line out
    bool errorIsRed;         // LINE_ERROR red; otherwise blue, like a link without its underline
};

constexpr DumpListStyle kPrefixCodesStyle = {true, true};
constexpr DumpListStyle kCorruptionStyle = {false, false};

constexpr COLORREF kLinkColour = 0x00FF0000;
constexpr COLORREF kErrorColour = 0x000000FF;

// baseList: the list whose font the special fonts are made from.
void DrawDumpLine(const DRAWITEMSTRUCT* item, HWND baseList, const DumpListStyle& style);
