/*
 * Reads coordinates in the precision set by g_doublePrecision and pairs each point with its place
 * under the current matrix, which has to be set before the call.
 */
#include "geometry_points.h"

#include "field_readers.h"
#include "fixed_point.h"
#include "gfx_lines.h"

long ReadCoordValue()
{
    return static_cast<long>(static_cast<LONG>(ReadCoord(g_doublePrecision)));
}

TransformedPoint ReadTransformedPoint()
{
    DWORD x = ReadCoord(g_doublePrecision);
    DWORD y = ReadCoord(g_doublePrecision);
    DWORD tx = 0;
    DWORD ty = 0;
    TransformCoordPoint(x, y, &tx, &ty);
    // The step through LONG keeps the sign where long is wider: 0xFFFFFFFF becomes -1, not
    // 4294967295.
    auto value = [](DWORD v) { return static_cast<long>(static_cast<LONG>(v)); };
    return {{value(x), value(y)}, {value(tx), value(ty)}};
}

void PrintTransformHeadings(const char* first, const char* second)
{
    if (g_gfxTerse || IsIdentityMatrix())
        return;
    EmitTreeLine(g_hGfxList, first);
    EmitTreeLine(g_hGfxList, second);
}
