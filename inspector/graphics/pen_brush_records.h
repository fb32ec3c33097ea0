#pragma once
// How lines and fills are drawn: pen styles and their dash arrays, patterns,
// pen sizes, line caps and joins, textures.
#include "platform/platform_types.h"

void DumpPenStyleDefinition();
void DumpPatternDefinition();
void DumpPenStyle();
void DumpPenPattern();
void DumpBrushPattern();
void DumpPenSize();
void DumpDPPenSize();
void DumpLineCap();
void DumpLineJoin();
void DumpTextureDefinition();
void DumpBrushTexture();
void DumpTextureAlignment();
void DumpPenTexture();

// The names the records print for their values; any value past a table
// has the custom name.
const char* PenStyleName(WORD style);
const char* PatternSuffix(WORD pattern);
const char* LineCapName(BYTE cap);
const char* LineJoinName(BYTE join);
