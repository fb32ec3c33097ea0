/*
 * Decodes the form, ruler, grid, font and poster settings records and prints them as indented
 * lines. Each handler begins the record body, then reads fields from the shared reader in stored
 * order, since a read also moves the position. The fixed fields are read before the terse flag is
 * tested, so a terse run consumes them as well. Coordinates go through one helper that follows the
 * file's precision flag, and an indentation push is matched by a pop.
 */
#include "settings_records.h"

#include "field_readers.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "read_ahead.h"
#include "record_body.h"
#include "record_framing.h"

namespace {
constexpr int FONT_SETTINGS_HEX_BYTES = 22;

const char* const FONT_STRING_TITLES[] = {
    "Typeface Name & Pitch/Point Size",
    "Attribute Description",
    "Extension",
    "Group",
};

// How a coordinate is stored depends on g_doublePrecision, so callers must not assume a fixed byte
// count; CoordSize gives the size where one is needed.
LONG ReadCoordinate()
{
    return static_cast<LONG>(ReadCoord(g_doublePrecision));
}

// Called twice in a row by DumpRulerSettings, so it must consume its ruler completely, guides
// included, or the second ruler starts in the wrong place.
void DumpRuler(const char* title)
{
    LONG origin = ReadCoordinate();
    LONG tick = ReadCoordinate();
    LONG hotzone = ReadCoordinate();
    WORD guides = ReadWord();
    if (!g_gfxTerse) {
        PrintRecordTitle(title);
        Indent(INDENT_PUSH);
        PrintNumberUnsigned("Origin Offset = ", origin, " ");
        PrintNumberUnsigned("Tick Interval = ", tick, " ");
        PrintNumberUnsigned("Hotzone Width = ", hotzone, " ");
        PrintWordUnsigned("Number of Alignment Guides = ", guides, " ");
        Indent(INDENT_POP);
    }
    Indent(INDENT_PUSH);
    // The guide count comes from the file, so RecordHolds is asked before each read and a count
    // too large for the record stops early.
    for (unsigned i = 0; i < guides && RecordHolds(CoordSize()); ++i)
        PrintNumberUnsigned("", ReadCoordinate(), " ");
    Indent(INDENT_POP);
}

struct GridAxis
{
    LONG offset, size, interval;
};

GridAxis ReadGridAxis()
{
    GridAxis axis;
    axis.offset = ReadCoordinate();
    axis.size = ReadCoordinate();
    axis.interval = ReadCoordinate();
    return axis;
}

// Form and poster margins, both stored left, right, top, bottom.
struct Margins
{
    LONG left, right, top, bottom;
};

// Each field gets a statement of its own because the reads must happen in stored order, which
// function arguments would not guarantee.
Margins ReadMargins()
{
    Margins margins;
    margins.left = ReadCoordinate();
    margins.right = ReadCoordinate();
    margins.top = ReadCoordinate();
    margins.bottom = ReadCoordinate();
    return margins;
}

void PrintGridAxis(const char* title, const GridAxis& axis)
{
    PrintRecordTitle(title);
    Indent(INDENT_PUSH);
    PrintNumberUnsigned("Grid Offset           =", axis.offset, " ");
    PrintNumberUnsigned("Grid Size             =", axis.size, " ");
    PrintNumberUnsigned("Grid Display Interval =", axis.interval, " ");
    Indent(INDENT_POP);
}
}

void DumpFormSettings()
{
    BeginRecordBody("Form Settings");
    LONG width = ReadCoordinate();
    LONG height = ReadCoordinate();
    WORD formType = ReadWord();
    Margins margins = ReadMargins();
    WORD nameLength = ReadWord();
    Indent(INDENT_PUSH);
    if (!g_gfxTerse) {
        PrintRecordTitle("Form Margins");
        Indent(INDENT_PUSH);
        // PrintEdges takes bottom before top, the reverse of the stored order.
        PrintEdges(margins.left, margins.right, margins.bottom, margins.top);
        Indent(INDENT_POP);
        PrintRecordTitle("Form Size");
        Indent(INDENT_PUSH);
        PrintSize(0, width, 0, height);
        Indent(INDENT_POP);
        PrintWordUnsigned("Form Type = ", formType, " ");
        PrintWordUnsigned("Form Name Length = ", nameLength, " ");
        if (nameLength != 0) {
            PrintRecordTitle("Form Name");
            // The name length counts two-byte units, so 12 asks for 24 bytes; ClampToRecord is
            // applied because the count comes from the file.
            HexDump(ClampToRecord(2L * nameLength));
        }
    }
    // The orientation byte is optional: only a record with bytes left has it.
    if (ReadAheadTell(g_pGfxDoc) < g_gfxRecordEnd) {
        BYTE orientation = ReadByte();
        if (!g_gfxTerse)
            PrintWordUnsigned("Form Orientation = ", orientation, orientation != 0 ? " - landscape " : " - portrait ");
    }
    Indent(INDENT_POP);
}

void DumpRulerSettings()
{
    BeginRecordBody("Ruler Settings");
    Indent(INDENT_PUSH);
    DumpRuler("Horizontal Ruler Settings");
    DumpRuler("Vertical Ruler Settings");
    Indent(INDENT_POP);
}

void DumpGridSettings()
{
    BeginRecordBody("Grid Settings");
    GridAxis horizontal = ReadGridAxis();
    GridAxis vertical = ReadGridAxis();
    WORD flags = ReadWord();
    Indent(INDENT_PUSH);
    if (!g_gfxTerse) {
        PrintGridAxis("Horizontal Grid Settings", horizontal);
        PrintGridAxis("Vertical Grid Settings", vertical);
        PrintWordUnsigned("Grid Flags = ", flags, " ");
        if (g_gfxVerbose) {
            Indent(INDENT_PUSH);
            // The two low bits are independent: 3 shows the grid and snaps to it, 2 snaps without
            // showing it.
            EmitGfxLine(flags & 0x0001 ? "%sDisplay Grid " : "%sDon't Display Grid ", g_gfxIndent);
            EmitGfxLine(flags & 0x0002 ? "%sSnap Objects to Grid " : "%sDon't Snap Objects to Grid ", g_gfxIndent);
            Indent(INDENT_POP);
        }
    }
    Indent(INDENT_POP);
}

void DumpFontSettings()
{
    BeginRecordBody("Font Settings");
    unsigned horizontal = ReadWord();
    unsigned vertical = ReadWord();
    if (!g_gfxTerse) {
        EmitGfxLine("    Horizontal Point Size = %4x (%5u)", horizontal, horizontal);
        EmitGfxLine("    Vertical Point Size = %4x (%5u)", vertical, vertical);
    }
    // These 22 bytes are shown raw and must be consumed before the word that follows.
    HexDump(FONT_SETTINGS_HEX_BYTES);
    // A zero word means that no strings follow; otherwise the four strings come in the order of
    // FONT_STRING_TITLES.
    if (ReadWord() == 0)
        return;
    for (const char* title : FONT_STRING_TITLES) {
        PrintRecordTitle(title);
        char text[WIDE_STRING_SIZE];
        ReadRecordWideString(text);
        EmitGfxLine("        %s", text);
    }
}

void DumpPosterSettings()
{
    BeginRecordBody("Poster Settings");
    unsigned flags = ReadByte();
    Margins margins = ReadMargins();
    // The form length is stored before the width, and the page height before the page width; the
    // printed lines put the form width first.
    LONG formLength = ReadCoordinate();
    LONG formWidth = ReadCoordinate();
    unsigned pageHeight = ReadByte();
    unsigned pageWidth = ReadByte();
    Indent(INDENT_PUSH);
    if (!g_gfxTerse) {
        EmitGfxLine("%sPoster Flags = %4xh (%5u) ", g_gfxIndent, flags, flags);
        if (g_gfxVerbose) {
            Indent(INDENT_PUSH);
            EmitGfxLine(flags & 0x01 ? "%sPoster Mode is On " : "%sPoster Mode is Off ", g_gfxIndent);
            Indent(INDENT_POP);
        }
        PrintRecordTitle("Poster Margins");
        PrintNumberUnsigned("Left   =", margins.left, " ");
        PrintNumberUnsigned("Right  =", margins.right, " ");
        PrintNumberUnsigned("Top    =", margins.top, " ");
        PrintNumberUnsigned("Bottom =", margins.bottom, " ");
        PrintRecordTitle("Poster Form Size");
        PrintNumberUnsigned("Width  =", formWidth, " ");
        PrintNumberUnsigned("Length =", formLength, " ");
        EmitGfxLine("%sPoster Page Height = %u ", g_gfxIndent, pageHeight);
        EmitGfxLine("%sPoster Page Width  = %u ", g_gfxIndent, pageWidth);
    }
    Indent(INDENT_POP);
}
