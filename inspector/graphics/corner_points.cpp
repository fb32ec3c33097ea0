/*
 * Passes a pair of corner points on to printers and checks that take separate coordinates. A
 * TransformedPoint holds the point as read and as transformed; PrintCorners shows both, the others
 * use one of the two.
 */
#include "corner_points.h"

#include "number_printers.h"
#include "range_checks.h"

// The labels must come in the order lower left x, y, upper right x, y, and there must be four,
// since the array bound in a parameter is not enforced.
void PrintCorners(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight, const char* const labels[4])
{
    PrintTransformedPair(labels[0], lowerLeft.read.x, lowerLeft.transformed.x);
    PrintTransformedPair(labels[1], lowerLeft.read.y, lowerLeft.transformed.y);
    PrintTransformedPair(labels[2], upperRight.read.x, upperRight.transformed.x);
    PrintTransformedPair(labels[3], upperRight.read.y, upperRight.transformed.y);
}

void CheckTransformedRect(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight, const char* label)
{
    // Both x values go first, then both y: corners (1,2) and (3,4) are passed as 1, 3, 2, 4.
    CheckRect(lowerLeft.transformed.x, upperRight.transformed.x, lowerLeft.transformed.y, upperRight.transformed.y,
              label);
}

void CheckReadRect(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight, const char* label)
{
    CheckRect(lowerLeft.read.x, upperRight.read.x, lowerLeft.read.y, upperRight.read.y, label);
}

void PrintReadSize(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight)
{
    PrintSize(lowerLeft.read.x, upperRight.read.x, lowerLeft.read.y, upperRight.read.y);
}

void PrintReadEdges(const TransformedPoint& lowerLeft, const TransformedPoint& upperRight)
{
    PrintEdges(lowerLeft.read.x, upperRight.read.x, lowerLeft.read.y, upperRight.read.y);
}
