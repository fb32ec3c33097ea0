/*
 * Prints the records that set colours: transfer functions, palettes, pen and brush colours and
 * gradients. The single and double precision variants share one routine each and differ in the
 * title and in a wide flag or form constant passed to it. That routine starts the record, reads
 * the fields in stream order and prints according to the output settings. Loops over repeated
 * entries stop at the stored count or once the record cannot hold another entry.
 */
#include "colour_records.h"

#include "colour_list.h"
#include "field_readers.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "range_checks.h"
#include "record_body.h"
#include "record_framing.h"

namespace {
const char* const GRADIENT_TYPE_SUFFIXES[] = {
    " - None ",
    " - Linear (parallel bands) ",
    " - Polygonal (convergent polygons) ",
    " - Concentric Circles ",
    " - Convergent Circles ",
    " - Concentric Ellipses ",
    " - Convergent Ellipses ",
    " - Concentric Squares ",
    " - Convergent Squares ",
    " - Concentric Rectangles ",
    " - Convergent Rectangles ",
};
// Eleven suffixes cover types 0 to 10, the range that DumpBrushForeColor checks with literals. A
// new type needs both changed.
constexpr int GRADIENT_TYPE_COUNT = sizeof GRADIENT_TYPE_SUFFIXES / sizeof GRADIENT_TYPE_SUFFIXES[0];

// The adjustment text is a format that takes the value twice, in hex and in decimal, both as
// unsigned long.
struct TransferFunction
{
    BYTE type;
    const char* title;
    const char* adjustment;
};

// Entries are found by their type byte, not by position. DumpColorTransfer skips the data of a
// type that is not listed here.
const TransferFunction TRANSFER_FUNCTIONS[] = {
    {1, "        Contrast Function ", "        Contrast Adjustment = %8lxh (%10lu) "},
    {2, "        Brightness Function ", "        Brightness Adjustment = %8lxh (%10lu) "},
    {3, "        Warmth Function ", "        Warmth Adjustment = %8lxh (%10lu) "},
};

// What tells the two precisions of a palette or gradient apart. The DP
// palette's lines have four fixed blanks in place of the indentation.
struct PaletteForm
{
    BYTE wide;
    // Used only when indented is false; otherwise the current indentation takes its place.
    const char* lead;
    bool indented;
};

const PaletteForm SINGLE_PALETTE = {0, "", true};
const PaletteForm DP_PALETTE = {1, "    ", false};

// What differs between the two gradient records: the width of the extents and the wording of some
// lines. Both reference formats take their value twice, in hex and in decimal.
struct GradientForm
{
    bool dwordExtents;
    const char* horizontalReference;
    const char* verticalReference;
    const char* anchoredToObject;
    const char* granularityClear;
};

const GradientForm SINGLE_GRADIENT = {false, "    Horizontal Gradient Reference = %x (%u) ",
                                      "    Vertical Gradient Reference = %x (%u) ", "    Gradient Anchored to Object ",
                                      "    Granularity Flag is Not Set "};
const GradientForm DP_GRADIENT = {true, "    Horizontal Gradient Reference = %x (%u)",
                                  "    Vertical Gradient Reference = %x (%u)", "    Gradient Anchored to object ",
                                  "    Granularity Flag is not Set "};

constexpr BYTE GRADIENT_ANCHORED = 0x80;
constexpr BYTE GRADIENT_GRANULARITY = 0x40;

void EmitPlainLine(const char* text)
{
    EmitTreeLine(g_hGfxList, text);
}

void DumpPalette(const char* title, const PaletteForm& form)
{
    BeginRecordBody(title);
    WORD start = ReadWord();
    WORD count = ReadWord();
    CheckRange(count, 1, 65535, "Number of entries");
    if (form.indented)
        Indent(INDENT_PUSH);
    if (!g_gfxTerse) {
        // Chosen after the push above, so the indented form gets the deeper indentation.
        const char* lead = form.indented ? g_gfxIndent : form.lead;
        EmitGfxLine("%sStarting Color Index = %4xh (%5u) ", lead, unsigned{start}, unsigned{start});
        EmitGfxLine("%sNumber of Entries = %4xh (%5u) ", lead, unsigned{count}, unsigned{count});
    }
    // A WORD that wraps: a start of 65535 with two entries numbers them 65535 and 0. The loop is
    // counted by i, so the wrap does not affect where it ends.
    WORD index = start;
    long entrySize = form.wide ? 8 : 4;
    for (unsigned i = 0; i < count && RecordHolds(entrySize); ++i, ++index) {
        unsigned r = ReadColorComponent(form.wide);
        unsigned g = ReadColorComponent(form.wide);
        unsigned b = ReadColorComponent(form.wide);
        unsigned t = ReadColorComponent(form.wide);
        // Comes after the four reads, because the entry has to be consumed even when it is not
        // printed.
        if (!g_gfxVerbose)
            continue;
        if (form.wide) {
            // The wide line is put together in the shared g_gfxLine and emitted once, so nothing
            // else may format a line between these calls.
            FormatGfxLine("    %4u: R %4xh (%5u)", unsigned{index}, r, r);
            AppendGfxLine(" G %4xh (%5u)", g, g);
            AppendGfxLine(" B %4xh (%5u)", b, b);
            AppendGfxLine(" T %4xh (%5u) ", t, t);
            EmitTreeLine(g_hGfxList, g_gfxLine);
        } else {
            EmitGfxLine("%4u: R %2xh (%3u) G %2xh (%3u) B %2xh (%3u) T %2xh (%3u) ", unsigned{index}, r, r, g, g, b, b,
                        t, t);
        }
    }
    if (form.indented)
        Indent(INDENT_POP);
}

void DumpOneColourRecord(const char* title, const char* colourTitle, BYTE wide)
{
    PrintRecordTitle(title);
    // Passes the size of one colour: four components, as words 8 bytes and as bytes 4.
    ReadRecordLength(wide ? 8 : 4);
    Indent(INDENT_PUSH);
    DumpColorList(colourTitle, 1, wide);
    Indent(INDENT_POP);
}

void DumpGradient(const char* title, const GradientForm& form)
{
    BeginRecordBody(title);
    DWORD angle = ReadDword();
    WORD horizontal = ReadWord();
    WORD vertical = ReadWord();
    BYTE flags = ReadByte();
    if (g_gfxTerse)
        return;
    PrintFixedUnsigned("    Gradient Angle =", angle, " ");
    EmitGfxLine(form.horizontalReference, unsigned{horizontal}, unsigned{horizontal});
    EmitGfxLine(form.verticalReference, unsigned{vertical}, unsigned{vertical});
    if (flags & GRADIENT_ANCHORED) {
        EmitPlainLine("    Gradient Anchored to the Following Extents: ");
        LONG extents[4];
        // Words go through SHORT to keep their sign, so 0xFFFF becomes -1. Dwords are taken over
        // whole.
        for (LONG& extent : extents)
            extent = form.dwordExtents ? static_cast<LONG>(ReadDword()) : static_cast<SHORT>(ReadWord());
        EmitPlainLine("    Gradient Extents: ");
        // The middle two are swapped because PrintEdges takes both x values before both y values,
        // while the stream holds them corner by corner: 1, 2, 3, 4 is passed as 1, 3, 2, 4.
        PrintEdges(extents[0], extents[2], extents[1], extents[3]);
    } else {
        EmitPlainLine(form.anchoredToObject);
    }
    EmitPlainLine(flags & GRADIENT_GRANULARITY ? "    Granularity Flag is Set " : form.granularityClear);
}
}

void DumpColorTransfer()
{
    BeginRecordBody("Color Transfer");
    WORD count = ReadWord();
    if (!g_gfxHidden)
        EmitGfxLine("    Number of Color Transfer Functions = %d ", static_cast<int>(count));
    // Two bytes are the least an entry needs, its type and its length.
    for (unsigned i = 0; i < count && RecordHolds(2); ++i) {
        BYTE type = ReadByte();
        signed char length = static_cast<signed char>(ReadByte());
        const TransferFunction* known = nullptr;
        for (const TransferFunction& function : TRANSFER_FUNCTIONS) {
            if (function.type == type)
                known = &function;
        }
        // Only an unknown type uses the length byte, to step over its data. A known type is read
        // as one dword whatever its length says.
        if (known == nullptr) {
            SkipBytes(ClampToRecord(length));
            continue;
        }
        DWORD adjustment = ReadDword();
        if (!g_gfxHidden)
            EmitPlainLine(known->title);
        // The title appears unless output is hidden, the value only in verbose mode. The dword has
        // been read by then in either case.
        if (g_gfxVerbose)
            EmitGfxLine(known->adjustment, static_cast<unsigned long>(adjustment), static_cast<unsigned long>(adjustment));
    }
}

void DumpColorPalette()
{
    DumpPalette("Color Palette", SINGLE_PALETTE);
}

void DumpDPColorPalette()
{
    DumpPalette("Double Precision Color Palette", DP_PALETTE);
}

// Title and width are both parameters, so the two wrappers without arguments further down can
// share this.
void DumpPenForeColor(const char* title, BYTE wide)
{
    DumpOneColourRecord(title, "Pen Foreground Color", wide);
}

void DumpPenBackColor()
{
    DumpOneColourRecord("Pen Background Color", "Pen Background Color", 0);
}

void DumpDPPenBackColor()
{
    DumpOneColourRecord("Double Precision Pen Background Color", "Pen Background Color", 1);
}

void DumpBrushBackColor()
{
    DumpOneColourRecord("Brush Background Color", "Brush Background Color", 0);
}

void DumpDPBrushBackColor()
{
    DumpOneColourRecord("Double Precision Brush Background Color", "Brush Background Color", 1);
}

void DumpBrushGradient()
{
    DumpGradient("Brush Gradient", SINGLE_GRADIENT);
}

void DumpDPBrushGradient()
{
    DumpGradient("Double Precision Brush Gradient", DP_GRADIENT);
}

void DumpBrushForeColor(const char* title, BYTE wide)
{
    BeginRecordBody(title);
    // Read as signed, so a byte of 0xFF becomes -1. The test for type >= 0 below then keeps it
    // from indexing the suffix table.
    int type = static_cast<signed char>(ReadByte());
    CheckRange(type, 0, 10, "Gradient Type");
    Indent(INDENT_PUSH);
    if (!g_gfxTerse) {
        const char* suffix = type >= 0 && type < GRADIENT_TYPE_COUNT ? GRADIENT_TYPE_SUFFIXES[type] : " - Unknown ";
        PrintWordUnsigned("Gradient Type = ", type, suffix);
    }
    // Type 0 stores no count: its single colour follows the type byte directly.
    WORD count = type != 0 ? ReadWord() : 1;
    // The same count also sizes the positions after the colours, one fewer than there are colours:
    // three colours are followed by two positions, a single colour by none.
    DumpColorList("Brush Foreground Color(s)", count, wide);
    // No colours leave no positions either.
    DumpPositionArray(count >= 1 ? static_cast<WORD>(count - 1) : 0);
    Indent(INDENT_POP);
}

void DumpPenForeColorRecord()
{
    DumpPenForeColor("Pen ForegroundColor", 0);
}

void DumpDPPenForeColorRecord()
{
    DumpPenForeColor("Double Precision Pen Foreground Color", 1);
}

void DumpBrushForeColorRecord()
{
    DumpBrushForeColor("Brush Foreground Color", 0);
}

void DumpDPBrushForeColorRecord()
{
    DumpBrushForeColor("Double Precision Brush Foreground Color", 1);
}
