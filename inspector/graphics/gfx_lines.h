#pragma once
// How graphics lines are built and where they go: the bounded line buffer,
// the indentation, the record-tree sink and the error sink.
#include "gfx_state.h"

#ifdef __MINGW_PRINTF_FORMAT
#define GFX_PRINTF(fmtIndex, firstArg) __attribute__((format(__MINGW_PRINTF_FORMAT, fmtIndex, firstArg)))
#else
#define GFX_PRINTF(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))
#endif

constexpr BYTE INDENT_POP = 0;
constexpr BYTE INDENT_PUSH = 1;
constexpr BYTE INDENT_RESET = 2;

// Whether the run has a list for normal lines. A walk without one (the
// corruption check, the record search, a detail's walk up to its record)
// shows error lines only and builds no text for the others: every error line
// is formatted afresh into g_gfxLine, so what a skipped line would have left
// there is never read.
inline bool NormalLinesListed()
{
    return g_hGfxList != nullptr;
}

// Formats into g_gfxLine from its start, or after what it holds; cut at capacity.
void FormatGfxLine(const char* format, ...) GFX_PRINTF(1, 2);
void AppendGfxLine(const char* format, ...) GFX_PRINTF(1, 2);
// FormatGfxLine, then EmitTreeLine of the line.
void EmitGfxLine(const char* format, ...) GFX_PRINTF(1, 2);

void Indent(BYTE op);

// Normal lines: the record tree in list runs, plain lines in detail runs.
void EmitTreeLine(HWND list, LPCSTR text);
// Error lines: the Corruption page's list during a walk, red detail lines,
// dropped in list runs.
void EmitErrorLine(HWND list, LPCSTR text);

// Stands for the attribute-map unpacker, which does not exist: reports so.
void UnpackLXG2(const BYTE* packed, BYTE* attributes, BOOL revision1);
