#pragma once
// The lower-left and upper-right corners that bound a drawing record's area:
// printed as read and transformed, checked against the image, and sized.
#include "geometry_points.h"

// The four pairs LLeft X, LLeft Y, URight X, URight Y under the given labels.
void PrintCorners(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight, const char* const labels[4]);
// Range checks of the area, where the transform takes it or as read.
void CheckTransformedRect(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight, const char* label);
void CheckReadRect(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight, const char* label);
// The size and the edges of the area as read.
void PrintReadSize(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight);
void PrintReadEdges(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight);
