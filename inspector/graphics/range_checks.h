#pragma once
// Values outside their limits: range lines (normal output) and coordinate
// error lines, checked against the extents of the last Start record.
#include "platform/platform_types.h"

// In the file order of the Start record; 16.16 values in double precision.
struct ImageExtents
{
    LONG left;
    LONG bottom;
    LONG right;
    LONG top;
};

// Kept from the last Start record read, also in an earlier run over the same file.
extern ImageExtents g_imageExtents;

void CheckRange(long value, long low, long high, const char* label);
void CheckCoordinate(long value, long low, long high, const char* label);
void CheckPoint(long x, long y, const char* label);
void CheckRect(long x1, long x2, long y1, long y2, const char* label);
