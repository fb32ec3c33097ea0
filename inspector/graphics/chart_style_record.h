#pragma once
// The Chart Style record: its area and style ID, then its style op stream.

void DumpChartStyle();
