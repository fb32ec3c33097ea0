/*
 * Keeps the fixed facts about record types 0x01 to 0x3F in two tables that share one order, and
 * answers lookups from them. The filter table pairs a printed name with a single mask bit and ends
 * in an empty-named row; the length table follows the same type order. The two lookups use the
 * type minus one as the index and check nothing, while the filter test accepts a byte of whatever
 * value. A new or moved type has to change both tables and the shifts in the filter test together.
 */
#include "record_types.h"

// mask1 and mask2 follow from the type; the LX page ORs the rows a user picks.
const FilterRow g_recordTypes[RECORD_TYPE_COUNT + 1] = {
    {"(0x01) Start LXG", 0, 0x00000001},
    {"(0x02) End LXG", 0, 0x00000002},
    {"(0x03) Form Settings", 0, 0x00000004},
    {"(0x04) Ruler Settings", 0, 0x00000008},
    {"(0x05) Grid Settings", 0, 0x00000010},
    {"(0x06) Layer", 0, 0x00000020},
    {"(0x07) ObjectLink", 0, 0x00000040},
    {"(0x08) Pen Style definition", 0, 0x00000080},
    {"(0x09) Pattern Definition", 0, 0x00000100},
    {"(0x0A) Comment", 0, 0x00000200},
    {"(0x0B) Color Transfer", 0, 0x00000400},
    {"(0x0C) Color Palette", 0, 0x00000800},
    {"(0x0D) DP Color Palette", 0, 0x00001000},
    {"(0x0E) Bitmap Data", 0, 0x00002000},
    {"(0x0F) Text Data", 0, 0x00004000},
    {"(0x10) Chart Style", 0, 0x00008000},
    {"(0x11) Chart Data", 0, 0x00010000},
    {"(0x12) Object Image", 0, 0x00020000},
    {"(0x13) Clip Region", 0, 0x00040000},
    {"(0x14) Clip Path", 0, 0x00080000},
    {"(0x15) Polyline", 0, 0x00100000},
    {"(0x16) Polyspline", 0, 0x00200000},
    {"(0x17) Polycurve", 0, 0x00400000},
    {"(0x18) Rectangle", 0, 0x00800000},
    {"(0x19) Arc", 0, 0x01000000},
    {"(0x1A) Compound Polygon", 0, 0x02000000},
    {"(0x1B) Bitmap", 0, 0x04000000},
    {"(0x1C) Text Line", 0, 0x08000000},
    {"(0x1D) Text Block", 0, 0x10000000},
    {"(0x1E) Text Path", 0, 0x20000000},
    {"(0x1F) Chart", 0, 0x40000000},
    {"(0x20) Group", 0, 0x80000000},
    {"(0x21) Object Capsule", 0x00000001, 0},
    {"(0x22) Font Settings", 0x00000002, 0},
    {"(0x23) Line Cap Definition", 0x00000004, 0},
    {"(0x24) Line Join Definition", 0x00000008, 0},
    {"(0x25) Pen Fore Color", 0x00000010, 0},
    {"(0x26) DP Pen Fore Color", 0x00000020, 0},
    {"(0x27) Pen Back Color", 0x00000040, 0},
    {"(0x28) DP Pen Back Color", 0x00000080, 0},
    {"(0x29) Pen Style", 0x00000100, 0},
    {"(0x2A) Pen Pattern", 0x00000200, 0},
    {"(0x2B) Pen Size", 0x00000400, 0},
    {"(0x2C) DP Pen Size", 0x00000800, 0},
    {"(0x2D) Line Cap", 0x00001000, 0},
    {"(0x2E) Line Join", 0x00002000, 0},
    {"(0x2F) Brush Gradient", 0x00004000, 0},
    {"(0x30) DP Brush Gradient", 0x00008000, 0},
    {"(0x31) Brush Fore Color", 0x00010000, 0},
    {"(0x32) DP Brush For Color", 0x00020000, 0},
    {"(0x33) Brush Back Color", 0x00040000, 0},
    {"(0x34) DP Brush Back Color", 0x00080000, 0},
    {"(0x35) Brush Pattern", 0x00100000, 0},
    {"(0x36) Horziontal Line", 0x00200000, 0},
    {"(0x37) Vertical Line", 0x00400000, 0},
    {"(0x38) Poster Settings", 0x00800000, 0},
    {"(0x39) Image State", 0x01000000, 0},
    {"(0x3A) ?", 0x02000000, 0},
    {"(0x3B) ?", 0x04000000, 0},
    {"(0x3C) Texture Definition", 0x08000000, 0},
    {"(0x3D) Brush Texture", 0x10000000, 0},
    {"(0x3E) Texture Alignment", 0x20000000, 0},
    {"(0x3F) Pen Texture", 0x40000000, 0},
    {"", 0, 0},
};

namespace {
// Counts the characters of a prefix such as "(0x01) ", trailing space included; each typed row
// must keep that width.
constexpr int NAME_PREFIX_LENGTH = 7;

// By type, 0x01 first.
constexpr short EXPECTED_LENGTHS[RECORD_TYPE_COUNT] = {
    256, 0, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256,
    256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256, 256,
    256, 256, 256, 256, 4, 8, 4, 8, 2, 2, 4, 8, 2, 1, 256, 256,
    256, 256, 4, 8, 2, 256, 256, 256, 5, 256, 256, 256, 256, 256, 256,
};
}

// The result points into the constant table, so nobody frees it. Type 0 would index before the
// first row.
const char* RecordTypeName(BYTE type)
{
    return g_recordTypes[type - 1].name + NAME_PREFIX_LENGTH;
}

// For example 0x25 reads index 36 and gives 4, while 0x26 gives 8. A 0, as for 0x02, is a real
// length and not the same as ANY_RECORD_LENGTH.
short ExpectedRecordLength(BYTE type)
{
    return EXPECTED_LENGTHS[type - 1];
}

BOOL RecordTypeShown(BYTE type, DWORD mask1, DWORD mask2)
{
    // Type 0x12 shifts mask2 by 17 and so tests 0x00020000, the bit in that type's table row.
    if (type >= 0x01 && type <= 0x20)
        return (mask2 >> (type - 0x01)) & 1;
    if (type >= 0x21 && type <= 0x3F)
        return (mask1 >> (type - 0x21)) & 1;
    // Type 0 and types above 0x3F have no filter bit and count as not shown.
    return FALSE;
}
