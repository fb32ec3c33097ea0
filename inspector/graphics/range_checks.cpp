/*
 * Reports values outside their limits without changing or rejecting them, so decoding goes on
 * afterwards. Points and rectangles are split into single coordinates, each tested against
 * g_imageExtents, with both limits inclusive.
 */
#include "range_checks.h"

#include "gfx_lines.h"
#include "number_printers.h"

#include <cstdint>

ImageExtents g_imageExtents = {0, 0, 0, 0};

namespace {
constexpr char OUT_OF_RANGE[] = " is out of range.";

bool Within(long value, long low, long high)
{
    // Coordinates are compared as signed numbers of the stored width. In single precision 0xFFFF
    // counts as -1, so it lies within -10 to 10, while a plain long comparison would see 65535.
    if (g_doublePrecision) {
        int32_t v = static_cast<int32_t>(value);
        return static_cast<int32_t>(low) <= v && v <= static_cast<int32_t>(high);
    }
    int16_t v = static_cast<int16_t>(value);
    return static_cast<int16_t>(low) <= v && v <= static_cast<int16_t>(high);
}
}

void CheckRange(long value, long low, long high, const char* label)
{
    int32_t v = static_cast<int32_t>(value);
    if (v < static_cast<int32_t>(low) || v > static_cast<int32_t>(high))
        PrintWordSigned(label, value, OUT_OF_RANGE);
}

void CheckCoordinate(long value, long low, long high, const char* label)
{
    if (Within(value, low, high))
        return;
    FormatGfxLine("%s:  ", label);
    // While this flag is set, the printer adds the number to the line begun above. It must be
    // cleared again, or later numbers would be appended too.
    g_gfxAppend = TRUE;
    if (g_doublePrecision)
        PrintFixedSigned(" ", static_cast<DWORD>(value), OUT_OF_RANGE);
    else
        PrintWordSigned(label, value, OUT_OF_RANGE);
    g_gfxAppend = FALSE;
    EmitErrorLine(g_hGfxList, g_gfxLine);
}

void CheckPoint(long x, long y, const char* label)
{
    CheckCoordinate(x, g_imageExtents.left, g_imageExtents.right, label);
    CheckCoordinate(y, g_imageExtents.bottom, g_imageExtents.top, label);
}

void CheckRect(long x1, long x2, long y1, long y2, const char* label)
{
    CheckCoordinate(x1, g_imageExtents.left, g_imageExtents.right, label);
    CheckCoordinate(x2, g_imageExtents.left, g_imageExtents.right, label);
    CheckCoordinate(y1, g_imageExtents.bottom, g_imageExtents.top, label);
    CheckCoordinate(y2, g_imageExtents.bottom, g_imageExtents.top, label);
}
