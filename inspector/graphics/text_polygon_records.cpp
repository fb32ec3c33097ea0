/*
 * Decodes five kinds of record body and prints them to the graphics list. Each dump function opens
 * its record with BeginRecordBody, reads the fields in stream order, then prints them as far as
 * g_gfxTerse and g_gfxVerbose allow. The field reads stand outside those tests, so the read
 * position moves the same way at each output level; a read moved inside one would shift whatever
 * is read after it.
 */
#include "text_polygon_records.h"

#include "characterization.h"
#include "field_readers.h"
#include "fixed_point.h"
#include "flag_lines.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "range_checks.h"
#include "record_framing.h"

namespace {
const char* const CHART_DATA_VERSIONS[] = {"Version 1 ", "Version 2 ", "Version 3 "};
// Index 3 is reachable from a text path only: DumpTextLine passes a count of 3, so a 3 there
// prints "Undefined ".
const char* const HORIZONTAL_JUSTIFICATIONS[] = {"Left ", "Center ", "Right ", "Full "};
const char* const VERTICAL_JUSTIFICATIONS[] = {"Top ", "Cap ", "X Line ", "BaseLine ", "Bottom "};
constexpr unsigned TEXT_LINE_HORIZONTAL_COUNT = 3;  // a text line is never full justified
constexpr unsigned VERTICAL_COUNT = 5;

const FlagLine TEXT_PATH_FLAG_LINES[] = {
    {0x8000, "%sDisplay path "},
    {0x4000, "%sWrap text around object "},
    {0x0200, "%sText is mirrored over path "},
    {0x0100, "%sText is mirrored along along "},
};

// An index at or past count gives other. The index is unsigned, so a value that went below zero
// ends up there too.
const char* NameOr(const char* const* names, unsigned count, unsigned index, const char* other)
{
    return index < count ? names[index] : other;
}

// Adds no indentation of its own, which is why the strings in DumpTextLine carry leading blanks.
void EmitPlainLine(const char* text)
{
    EmitTreeLine(g_hGfxList, text);
}
}

void DumpChartData()
{
    DWORD length = BeginRecordBody("Chart Data");
    // Taken once the record is open, so g_gfxPos minus this is the number of body bytes consumed.
    DWORD bodyStart = g_gfxPos;
    BYTE id = ReadByte();
    Indent(INDENT_PUSH);
    if (g_gfxVerbose) {
        EmitGfxLine("%sChart Data ID = ", g_gfxIndent);
        // IDs count from 1: ID 2 picks index 1, "Version 2 ". ID 0 wraps to the largest unsigned
        // value and prints "Unknown ".
        EmitPlainLine(NameOr(CHART_DATA_VERSIONS, 3, static_cast<unsigned>(id - 1), "Unknown "));
    }
    // Dumps what the ID left over: a body of 10 bytes with 1 consumed leaves 9. The subtraction is
    // signed, so consuming more than the length gives a negative count, not a huge one.
    HexDump(static_cast<long>(length) - static_cast<long>(g_gfxPos - bodyStart));
    Indent(INDENT_POP);
}

void DumpCompoundPolygon()
{
    BeginRecordBody("Compound Polygon");
    ReadCharacterization();
}

void DumpTextLine()
{
    BeginRecordBody("Text Line");
    Indent(INDENT_PUSH);
    ReadCharacterization();
    WORD flags = ReadWord();
    DWORD x = ReadCoord(g_doublePrecision);
    DWORD y = ReadCoord(g_doublePrecision);
    BYTE horizontal = ReadByte();
    BYTE vertical = ReadByte();
    DWORD angle = ReadDword();
    DWORD tx = 0, ty = 0;
    // The raw pair is kept for printing beside the transformed one; the point check looks at the
    // transformed pair.
    TransformCoordPoint(x, y, &tx, &ty);
    CheckPoint(static_cast<LONG>(tx), static_cast<LONG>(ty), "Text Line Reference Point");
    // Checked as signed, so byte 0xFF counts as -1 here, while the name lookup below takes it as
    // 255.
    CheckRange(static_cast<signed char>(horizontal), 0, 2, "Horizontal Alignment");
    CheckRange(vertical, 0, 4, "Vertical Alignment");
    if (!g_gfxTerse) {
        PrintTransformedPair("        Ref Point X:  =", static_cast<LONG>(x), static_cast<LONG>(tx));
        PrintTransformedPair("        Ref Point Y:  =", static_cast<LONG>(y), static_cast<LONG>(ty));
        if (g_gfxVerbose) {
            if (flags & 0x8000)
                EmitPlainLine("    Text is mirrored over baseline ");
            if (flags & 0x4000)
                EmitPlainLine("    Text is mirrored along baseline ");
            EmitPlainLine("    Horizontal Justification = ");
            EmitPlainLine(NameOr(HORIZONTAL_JUSTIFICATIONS, TEXT_LINE_HORIZONTAL_COUNT, horizontal, "Undefined "));
            EmitPlainLine("    Vertical Justification = ");
            EmitPlainLine(NameOr(VERTICAL_JUSTIFICATIONS, VERTICAL_COUNT, vertical, "Undefined "));
            PrintNumberUnsigned("    Baseline Angle =", static_cast<LONG>(angle), " ");
        }
    }
    Indent(INDENT_POP);
}

void DumpTextPath()
{
    long length = static_cast<long>(BeginRecordBody("Text Path"));
    Indent(INDENT_PUSH);
    // The header length and the 2 flag bytes come off the body length to tell whether a
    // justification word follows: length 6 with a header of 4 leaves 0, so none is read.
    long header = ReadCharacterization();
    WORD flags = ReadWord();
    // A path that stops after its flags has no justification word.
    WORD justification = length - header - 2 == 0 ? 0 : ReadWord();
    // Bits 3-4 hold the horizontal choice and bits 0-2 the vertical one: flags 0x0012 give 2 and
    // 2, "Right " and "X Line ".
    unsigned horizontal = (flags >> 3) & 3;
    unsigned vertical = flags & 7;
    CheckRange(horizontal, 0, 3, "Horizontal Alignment");
    CheckRange(vertical, 0, 4, "Vertical Alignment");
    if (!g_gfxTerse) {
        EmitGfxLine("%sText Flags = %xh (%u) ", g_gfxIndent, static_cast<unsigned>(flags), static_cast<unsigned>(flags));
        if (g_gfxVerbose) {
            Indent(INDENT_PUSH);
            EmitFlagLines(TEXT_PATH_FLAG_LINES, flags);
            EmitGfxLine("%sHorizontal Justification = ", g_gfxIndent);
            // Two bits cannot exceed 3, so the four names are indexed directly; the vertical value
            // can be 5 to 7 and goes through NameOr.
            EmitPlainLine(HORIZONTAL_JUSTIFICATIONS[horizontal]);
            EmitGfxLine("%sVertical Alignment = ", g_gfxIndent);
            EmitPlainLine(NameOr(VERTICAL_JUSTIFICATIONS, VERTICAL_COUNT, vertical, "Undefined "));
            Indent(INDENT_POP);
        }
        // A full word stands for 100 percent: 32768 / 655 prints 50 and 65535 / 655 prints 100.
        EmitGfxLine("%sPath Justification = %u (%u%%) ", g_gfxIndent, static_cast<unsigned>(justification),
                    static_cast<unsigned>(justification / 655));
    }
    Indent(INDENT_POP);
}

void DumpTextBlock()
{
    BeginRecordBody("Text Block");
    Indent(INDENT_PUSH);
    ReadCharacterization();
    // The stream order is left, bottom, right, top, but the helpers below take left, right,
    // bottom, top.
    LONG left = static_cast<LONG>(ReadCoord(g_doublePrecision));
    LONG bottom = static_cast<LONG>(ReadCoord(g_doublePrecision));
    LONG right = static_cast<LONG>(ReadCoord(g_doublePrecision));
    LONG top = static_cast<LONG>(ReadCoord(g_doublePrecision));
    if (!g_gfxTerse) {
        PrintRecordTitle("Text Block Area");
        Indent(INDENT_PUSH);
        PrintEdges(left, right, bottom, top);
        CheckRect(left, right, bottom, top, "Text Block Area");
        Indent(INDENT_POP);
    }
    if (g_gfxVerbose) {
        PrintRecordTitle("Text Block Size");
        Indent(INDENT_PUSH);
        PrintSize(left, right, bottom, top);
        Indent(INDENT_POP);
    }
    Indent(INDENT_POP);
}
