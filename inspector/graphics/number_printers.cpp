/*
 * Prints labelled numbers in hexadecimal and decimal. The public printers come down to PrintWord
 * for 16-bit values or PrintFixed for 16.16 ones, and the PrintNumber pair picks between them by
 * g_doublePrecision. Both follow one course: start the line, append the number, emit. While
 * g_gfxAppend is set the first and last steps fall away, and emitting is left to the caller.
 */
#include "number_printers.h"

#include "fixed_point.h"
#include "gfx_lines.h"

#include <cstring>

namespace {
// The printers' own form of a suffix: in append mode a line feed would break
// the line being built.
const char* AppendSuffix(const char* suffix)
{
    return g_gfxAppend && suffix[0] == '\n' ? " " : suffix;
}

void Finish()
{
    if (!g_gfxAppend)
        EmitTreeLine(g_hGfxList, g_gfxLine);
}

void StartLine()
{
    if (!g_gfxAppend)
        g_gfxLine[0] = '\0';
}

// A line of its own that no list takes: not built. Appended numbers may
// end up in an error line, and are always built.
bool Unlisted()
{
    return !g_gfxAppend && !NormalLinesListed();
}

void PrintWord(const char* label, unsigned hexValue, int decimalValue, const char* suffix)
{
    if (Unlisted())
        return;
    StartLine();
    AppendGfxLine("%s%s %4xh (%5d)%s", g_gfxIndent, label, hexValue, decimalValue, AppendSuffix(suffix));
    Finish();
}

void PrintFixed(const char* label, DWORD value, bool wholeSigned, const char* suffix)
{
    if (Unlisted())
        return;
    // 0x00018000 shows as 0001.8000h with i 1 and f 32768: f is the raw low word in 65536ths, not
    // a decimal fraction. Signed, 0xFFFF8000 gives i -1 and f 32768, which together make -0.5.
    unsigned high = value >> 16;
    unsigned low = value & 0xFFFF;
    StartLine();
    AppendGfxLine("%s%s %.4x.%.4xh", g_gfxIndent, label, high, low);
    if (wholeSigned)
        AppendGfxLine(" (i:%5d f:%.5u)%s", static_cast<int>(static_cast<SHORT>(high)), low, suffix);
    else
        AppendGfxLine(" (i:%5u f:%.5u)%s", high, low, suffix);
    Finish();
}
}

void PrintWordSigned(const char* label, long value, const char* suffix)
{
    // 0xFFFE becomes -2, and since int is wider than a word, the hexadecimal column shows
    // fffffffe.
    int word = static_cast<SHORT>(static_cast<WORD>(value & 0xFFFF));
    PrintWord(label, static_cast<unsigned>(word), word, suffix);
}

void PrintWordUnsigned(const char* label, long value, const char* suffix)
{
    unsigned word = static_cast<unsigned>(value & 0xFFFF);
    PrintWord(label, word, static_cast<int>(word), suffix);
}

void PrintFixedSigned(const char* label, DWORD value, const char* suffix)
{
    PrintFixed(label, value, true, suffix);
}

void PrintFixedUnsigned(const char* label, DWORD value, const char* suffix)
{
    PrintFixed(label, value, false, suffix);
}

void PrintNumberSigned(const char* label, long value, const char* suffix)
{
    if (g_doublePrecision)
        PrintFixedSigned(label, static_cast<DWORD>(value), suffix);
    else
        PrintWordSigned(label, value, suffix);
}

void PrintNumberUnsigned(const char* label, long value, const char* suffix)
{
    if (g_doublePrecision)
        PrintFixedUnsigned(label, static_cast<DWORD>(value), suffix);
    else
        PrintWordUnsigned(label, value, suffix);
}

void AppendTransformedPair(const char* label, long value, long transformed)
{
    // Saved and restored, so a caller that is itself appending goes on doing so.
    BOOL wasAppending = g_gfxAppend;
    g_gfxAppend = TRUE;
    PrintNumberSigned(label, value, "");
    char indent[GFX_INDENT_SIZE];
    std::memcpy(indent, g_gfxIndent, sizeof indent);
    // The printers put the indentation before each number; emptied here, it does not come again in
    // the middle of the line. The depth is untouched, and the string is put back afterwards.
    g_gfxIndent[0] = '\0';
    PrintNumberSigned(" ", transformed, " ");
    std::memcpy(g_gfxIndent, indent, sizeof indent);
    g_gfxAppend = wasAppending;
}

void PrintTransformedPair(const char* label, long value, long transformed)
{
    // Without a transform both numbers would be equal, so one is enough.
    if (IsIdentityMatrix()) {
        PrintNumberSigned(label, value, " ");
        return;
    }
    // Needed here because appended numbers are built even when no list takes them.
    if (!NormalLinesListed())
        return;
    g_gfxLine[0] = '\0';
    AppendTransformedPair(label, value, transformed);
    EmitTreeLine(g_hGfxList, g_gfxLine);
}

void PrintEdges(long left, long right, long bottom, long top)
{
    PrintNumberSigned("Left Edge (X)   =", left, " ");
    PrintNumberSigned("Right Edge (X)  =", right, " ");
    PrintNumberSigned("Bottom Edge (Y) =", bottom, " ");
    PrintNumberSigned("Top Edge (Y)    =", top, " ");
}

void PrintSize(long x1, long x2, long y1, long y2)
{
    // Differences print unsigned: in single precision, x1 at 10 and x2 at 4 give -6, shown as
    // fffah (65530).
    PrintNumberUnsigned("Width (X)   =", x2 - x1, " ");
    PrintNumberUnsigned("Height (Y)  =", y2 - y1, " ");
}

void PrintRecordTitle(const char* name)
{
    if (!g_gfxHidden)
        EmitGfxLine("%s%s: ", g_gfxIndent, name);
}
