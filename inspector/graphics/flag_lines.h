#pragma once
// A line for each set bit of a flags field, from a table of bits and formats.
#include "gfx_lines.h"

#include <cstddef>

struct FlagLine
{
    DWORD bit;
    const char* format;  // takes the indent
};

template <size_t N>
void EmitFlagLines(const FlagLine (&lines)[N], DWORD flags)
{
    for (const FlagLine& line : lines) {
        if (flags & line.bit)
            EmitGfxLine(line.format, g_gfxIndent);
    }
}
