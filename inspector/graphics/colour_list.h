#pragma once
// Colours as the records and the text inside them hold them: red, green,
// blue and transparency, each a byte or (wide) a word.
#include "platform/platform_types.h"

// One colour as four labelled lines, or a numbered list; title may be NULL.
// Lines unless terse; reading stops where the record ends.
void DumpColorList(const char* title, WORD count, BYTE wide);
// The same with the lines only when shown is set.
void DumpColorListIf(BOOL shown, const char* title, WORD count, BYTE wide);
// Gradient positions, one word each; lines when verbose.
void DumpPositionArray(WORD count);
