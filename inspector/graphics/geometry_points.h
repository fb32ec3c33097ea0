#pragma once
// Points of the drawing records: read in the file's precision, and where
// the current transform takes them.
#include "platform/platform_types.h"

struct GfxPoint
{
    long x;
    long y;
};

struct TransformedPoint
{
    GfxPoint read;
    GfxPoint transformed;
};

// One coordinate as a signed number for the printers and range checks.
long ReadCoordValue();
TransformedPoint ReadTransformedPoint();
// The two fixed heading lines above a record's pairs, when the transform is
// not the identity (and the run is not terse).
void PrintTransformHeadings(const char* first, const char* second);
