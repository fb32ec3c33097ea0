#pragma once
// Records whose bodies are a characterization header and a few fields:
// chart data, compound polygons, and the three kinds of text frame.
void DumpChartData();
void DumpCompoundPolygon();
void DumpTextLine();
void DumpTextPath();
void DumpTextBlock();
