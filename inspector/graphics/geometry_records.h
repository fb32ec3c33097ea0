#pragma once
// Records that draw or bound something: clips, lines and curves,
// rectangles, arcs, charts, groups. Their points show as read and, under a
// transform, as transformed.

void DumpClipRegion();
void DumpClipPath();
void DumpPolyline();
void DumpPolyspline();
void DumpPolycurve();
void DumpRectangle();
void DumpArc();
void DumpChart();
void DumpGroup();
void DumpHorizontalLine();
void DumpVerticalLine();
