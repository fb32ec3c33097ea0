#pragma once
// The labelled number lines of every graphics dump: label, hexadecimal value,
// decimal value in parentheses, suffix. Each printer formats into g_gfxLine
// and emits it, or appends to it while g_gfxAppend is set.
#include "gfx_state.h"

// The low 16 bits, sign-extended: "%s%s %4xh (%5d)%s".
void PrintWordSigned(const char* label, long value, const char* suffix);
// The low 16 bits, zero-extended.
void PrintWordUnsigned(const char* label, long value, const char* suffix);
// A 16.16 value: "%s%s %.4x.%.4xh" then " (i:%5d f:%.5u)%s".
void PrintFixedSigned(const char* label, DWORD value, const char* suffix);
void PrintFixedUnsigned(const char* label, DWORD value, const char* suffix);
// 16.16 in double precision, else one word.
void PrintNumberSigned(const char* label, long value, const char* suffix);
void PrintNumberUnsigned(const char* label, long value, const char* suffix);
// A coordinate and where the current transform takes it, on one line.
void PrintTransformedPair(const char* label, long value, long transformed);
// The two numbers of PrintTransformedPair appended to g_gfxLine, not emitted.
void AppendTransformedPair(const char* label, long value, long transformed);
void PrintEdges(long left, long right, long bottom, long top);
void PrintSize(long x1, long x2, long y1, long y2);
// "%s%s: ", unless the record is hidden.
void PrintRecordTitle(const char* name);
// Dumps count bytes of the record as hex lines, or skips them when hex
// dumps are off; ends early at the end of the data.
void HexDump(long count);
