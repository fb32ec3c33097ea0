#pragma once
// Records that set colours: palettes, colour transfer functions, pen and
// brush colours and brush gradients. The double-precision (DP) twins hold
// their colour components as words.
#include "platform/platform_types.h"

void DumpColorTransfer();
void DumpColorPalette();
void DumpDPColorPalette();
void DumpPenForeColor(const char* title, BYTE wide);
void DumpPenBackColor();
void DumpDPPenBackColor();
void DumpBrushGradient();
void DumpDPBrushGradient();
void DumpBrushForeColor(const char* title, BYTE wide);
void DumpBrushBackColor();
void DumpDPBrushBackColor();

// The fore-colour pairs as the handler table takes them, without arguments.
void DumpPenForeColorRecord();
void DumpDPPenForeColorRecord();
void DumpBrushForeColorRecord();
void DumpDPBrushForeColorRecord();
