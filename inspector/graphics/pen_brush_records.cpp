/*
 * Prints the records that set how lines and fills are drawn. A handler first calls
 * BeginRecordBody, which prints the title and sets the record's end, then takes the fields from
 * the shared reader in file order. The global terse and verbose flags decide what is printed, so
 * fixed fields are often read before a flag is tested, to keep the reader in step with the record.
 * Loops driven by a count from the file also ask RecordHolds, so a count too large for its record
 * ends at the record's end. The name functions turn stored numbers into text and have a custom
 * name for the rest.
 */
#include "pen_brush_records.h"

#include "field_readers.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "range_checks.h"
#include "read_ahead.h"
#include "record_body.h"
#include "record_codes.h"
#include "record_framing.h"

#include "inspector/docformat/dump_sinks.h"

#include <cstring>

namespace {
// Position is the style number, so the order must not change: style 8 is "dash dot
// [164,55,18,55]", and 16 or more gets the custom name.
const char* const PEN_STYLE_NAMES[] = {
    "solid [291,0]",
    "biggest dash [218,73]",
    "big dash [145,73]",
    "medium dash [73,73]",
    "small dash [36,36]",
    "smallest dash [18,18]",
    "dotted [18,55]",
    "three dots [18,55,18,55,18,127]",
    "dash dot [164,55,18,55]",
    "dash dot dot [145,36,18,36,18,36]",
    "dash dash dot [91,55,91,55,18,55]",
    "dash dash dot dot [91,36,91,36,18,36,18,36]",
    "big & little dash [182,73,73,73]",
    "big little little dash [182,36,55,36,55,36]",
    "big big little dash [255,73,266,73,73,73]",
    "big big little little dash [273,36,273,36,55,36,55,36]",
};

// Indexed by pattern number, 0 to 31. The spaces at both ends belong to the text, since it is
// printed straight after the number.
const char* const PATTERN_SUFFIXES[] = {
    " - solid ",          " - 50% gray ",       " - 25% gray ",       " - 12% gray ",
    " - cross stitch 1 ", " - cross stitch 2 ", " - cross stitch 3 ", " - cross stitch 4 ",
    " - lines 1 ",        " - lines 2 ",        " - lines 3 ",        " - lines 4 ",
    " - lines 5 ",        " - lines 6 ",        " - lines 7 ",        " - lines 8 ",
    " - checker board 1 ", " - checker board 2 ", " - bricks 1 ",      " - bricks 2 ",
    " - fish scales ",    " - honey comb ",     " - patio ",          " - chain link ",
    " - weave ",          " - plaid ",          " - balls ",          " - mesh ",
    " - crosses ",        " - triangles ",      " - waves ",          " - arches ",
};

// Entries 0 to 3 match the limits that DumpLineJoin gives to CheckRange; change both together.
const char* const LINE_JOIN_NAMES[] = {"None", "Bevel", "Miter", "Round"};

// N is deduced from the array itself, so adding a name to a table moves its bound as well. The
// value is unsigned, which leaves the upper bound as the one test needed.
template <size_t N>
const char* NameOr(const char* const (&names)[N], unsigned value, const char* other)
{
    return value < N ? names[value] : other;
}

// The index, backup colour and tile flag in front of a texture's name.
constexpr long TEXTURE_FIXED_BYTES = 6;
// A texture name line holds at most this many characters.
constexpr size_t TEXTURE_NAME_LINE = 255;

void DumpPattern(BYTE type, const char* title, const char* label)
{
    BeginRecordBody(type, title);
    // Read before the terse test: the word belongs to the body, and leaving it unread would make
    // BeginRecord report left-over bytes.
    WORD pattern = ReadWord();
    if (g_gfxTerse)
        return;
    Indent(INDENT_PUSH);
    PrintWordUnsigned(label, pattern, PatternSuffix(pattern));
    Indent(INDENT_POP);
}

// The name after the fixed fields, up to its 0 byte, the line's capacity or
// the record's end; the number of bytes it took.
long DumpTextureName(long rest)
{
    FormatGfxLine("%sName=", g_gfxIndent);
    // The indent and "Name=" count towards the limit too. With an empty indent the prefix takes 5
    // characters, which leaves 250 for the name.
    size_t used = std::strlen(g_gfxLine);
    long taken = 0;
    while (taken < rest && used < TEXTURE_NAME_LINE) {
        BYTE c = ReadByte();
        // The byte returned at the end of the data is no part of the name, so it is neither stored
        // nor counted.
        if (g_gfxEndOfData)
            break;
        ++taken;
        // The 0 byte is already counted here, so the caller does not skip it a second time.
        if (c == 0)
            break;
        g_gfxLine[used++] = static_cast<char>(c);
    }
    // used can reach 255 here, so g_gfxLine must have room for at least 256 characters.
    g_gfxLine[used] = '\0';
    EmitLine(g_hGfxList, g_gfxLine);
    return taken;
}
}

const char* PenStyleName(WORD style)
{
    return NameOr(PEN_STYLE_NAMES, style, "User defined (custom)");
}

const char* PatternSuffix(WORD pattern)
{
    return NameOr(PATTERN_SUFFIXES, pattern, " - User defined (custom) ");
}

const char* LineCapName(BYTE cap)
{
    // The known values are not contiguous, as 10 follows 2, so this is a switch and not a table
    // for NameOr.
    switch (cap) {
    case 0:
        return "Flat";
    case 1:
        return "Round";
    case 2:
        return "Square";
    case 10:
        return "Arrow";
    default:
        return "Custom";
    }
}

const char* LineJoinName(BYTE join)
{
    return NameOr(LINE_JOIN_NAMES, join, "Custom");
}

void DumpPenStyleDefinition()
{
    BeginRecordBody(RECORD_PEN_STYLE_DEFINITION, "Pen Style Definition");
    WORD index = ReadWord();
    EmitGfxLine("    Pen Style Index = %d ", index);
    WORD pairs = ReadWord();
    if (!g_gfxTerse)
        EmitGfxLine("    Number of Pen Style Pairs = %d ", pairs);
    // A pair is two coordinates: 8 bytes in double precision, otherwise 4. If the record claims 10
    // pairs but has 12 bytes left in single precision, three pairs are read and the loop ends.
    for (unsigned i = 0; i < pairs && RecordHolds(2 * CoordSize()); ++i) {
        // Both segments are read even when they are not printed, so that the reader still reaches
        // the end of the record.
        DWORD on = ReadCoord(g_doublePrecision);
        DWORD off = ReadCoord(g_doublePrecision);
        if (g_gfxVerbose) {
            PrintNumberUnsigned("    On Segment   =", static_cast<long>(on), " ");
            PrintNumberUnsigned("    Off Segment  =", static_cast<long>(off), " ");
        }
    }
}

void DumpPatternDefinition()
{
    BeginRecordBody(RECORD_PATTERN_DEFINITION, "Pattern Definition");
    WORD index = ReadWord();
    EmitGfxLine("    Pattern Index = %5u ", index);
    WORD thresholds = ReadWord();
    EmitGfxLine("    %u Resolution Thresholds ", thresholds);
    // i counts from 1 because it is also the printed number. It is wider than a WORD, so the loop
    // can still end when thresholds is 65535.
    for (unsigned i = 1; i <= thresholds && RecordHolds(2); ++i) {
        WORD threshold = ReadWord();
        if (g_gfxVerbose)
            EmitGfxLine("        %u:    Resolution Threshold = %5u ", i, threshold);
    }
}

void DumpPenStyle()
{
    BeginRecordBody(RECORD_PEN_STYLE, "Pen Style");
    WORD style = ReadWord();
    if (!g_gfxTerse)
        EmitGfxLine("        Pen Style  = %3u - %s ", style, PenStyleName(style));
}

void DumpPenPattern()
{
    DumpPattern(RECORD_PEN_PATTERN, "Pen Pattern", "Pen Pattern = ");
}

void DumpBrushPattern()
{
    DumpPattern(RECORD_BRUSH_PATTERN, "Brush Pattern", "Brush Pattern = ");
}

void DumpPenSize()
{
    BeginRecordBody(RECORD_PEN_SIZE, "Pen Size");
    WORD width = ReadWord();
    WORD height = ReadWord();
    if (g_gfxTerse)
        return;
    Indent(INDENT_PUSH);
    PrintWordUnsigned("Pen Width  = ", width, " ");
    PrintWordUnsigned("Pen Height = ", height, " ");
    Indent(INDENT_POP);
}

void DumpDPPenSize()
{
    BeginRecordBody(RECORD_DP_PEN_SIZE, "Double Precision Pen Size");
    DWORD width = ReadDword();
    DWORD height = ReadDword();
    // Both sizes are consumed by now, so leaving early does not upset the next record.
    if (g_gfxHidden || g_gfxTerse)
        return;
    PrintFixedUnsigned("    Pen Width =", width, " ");
    PrintFixedUnsigned("    Pen Height =", height, " ");
}

void DumpLineCap()
{
    BeginRecordBody(RECORD_LINE_CAP, "Line Cap");
    BYTE initial = ReadByte();
    BYTE terminal = ReadByte();
    if (g_gfxTerse)
        return;
    EmitGfxLine("        Initial Line Cap Style   = %3u - %s ", initial, LineCapName(initial));
    EmitGfxLine("        Terminal Line Cap Style   = %3u - %s ", terminal, LineCapName(terminal));
}

void DumpLineJoin()
{
    BeginRecordBody(RECORD_LINE_JOIN, "Line Join");
    BYTE join = ReadByte();
    // The range check runs in terse mode as well. A join of 7 is reported as out of range and,
    // unless terse, is then also printed as "Custom".
    CheckRange(join, 0, 3, "Line Join Style");
    if (!g_gfxTerse)
        EmitGfxLine("        Line Join Style  = %3u - %s ", join, LineJoinName(join));
}

void DumpTextureDefinition()
{
    DWORD length = BeginRecordBody(RECORD_TEXTURE_DEFINITION, "Texture Definition");
    // A length from ReadVarInt is at most 0x7FFFFFFF, so it fits a long without turning negative.
    // From here on, rest is the number of body bytes that SkipBytes must still pass over; in terse
    // mode that is the whole body.
    long rest = static_cast<long>(length);
    Indent(INDENT_PUSH);
    if (!g_gfxTerse) {
        WORD index = ReadWord();
        EmitGfxLine("%sTexture Index = 0x%04x (%5u) ", g_gfxIndent, index, index);
        // The three colour bytes are printed in the reverse of their file order: 10 20 30 in the
        // file gives (0x30, 0x20, 0x10).
        BYTE b1 = ReadByte();
        BYTE b2 = ReadByte();
        BYTE b3 = ReadByte();
        EmitGfxLine("%sRGB Backup color = (0x%02x, 0x%02x, 0x%02x)", g_gfxIndent, b3, b2, b1);
        BYTE tile = ReadByte();
        EmitGfxLine("%sTile Flag = 0x%02x (%3u) ", g_gfxIndent, tile, tile);
        // A record shorter than its fixed fields has no name and nothing to drop.
        rest = rest > TEXTURE_FIXED_BYTES ? rest - TEXTURE_FIXED_BYTES : 0;
        // With a length of 20, 14 bytes follow the fixed fields. The name "brick" and its 0 byte
        // take 6 of them, and SkipBytes drops the other 8. When not verbose, all 14 are dropped.
        if (g_gfxVerbose && rest != 0)
            rest -= DumpTextureName(rest);
    }
    Indent(INDENT_POP);
    SkipBytes(rest);
}

void DumpBrushTexture()
{
    BeginRecordBody(RECORD_BRUSH_TEXTURE, "Brush Texture");
    Indent(INDENT_PUSH);
    if (!g_gfxTerse && g_gfxVerbose) {
        Indent(INDENT_PUSH);
        WORD index = ReadWord();
        EmitGfxLine("%sBrush Texture Index = 0x%04x (%5u) ", g_gfxIndent, index, index);
        BYTE style = ReadByte();
        EmitGfxLine("%sStyle = 0x%02x (%3u) ", g_gfxIndent, style, style);
        // Two statements fix the order of the reads; as arguments of one call they could be
        // evaluated in either order.
        WORD x = ReadWord();
        WORD y = ReadWord();
        EmitGfxLine("%sNumber Tiles = 0x%04x 0x%04x (%5u %5u) ", g_gfxIndent, x, y, x, y);
        Indent(INDENT_POP);
    }
    Indent(INDENT_POP);
}

void DumpTextureAlignment()
{
    BeginRecordBody(RECORD_TEXTURE_ALIGNMENT, "Texture Alignment");
    Indent(INDENT_PUSH);
    if (!g_gfxTerse && g_gfxVerbose) {
        Indent(INDENT_PUSH);
        BYTE alignment = ReadByte();
        EmitGfxLine("%sAlignment = 0x%02x (%3u) ", g_gfxIndent, alignment, alignment);
        // The order is that of the words in the file. Each format must take the same three
        // arguments: the indent, then the value twice.
        static const char* const REFERENCE_FORMATS[] = {
            "%sHorziontal Reference = 0x%04x (%5u) ",
            "%sVertical Reference = 0x%04x (%5u) ",
            "%sHorziontal Object Reference = 0x%04x (%5u) ",
            "%sVertical Object Reference = 0x%04x (%5u) ",
        };
        for (const char* format : REFERENCE_FORMATS) {
            WORD reference = ReadWord();
            EmitGfxLine(format, g_gfxIndent, reference, reference);
        }
        Indent(INDENT_POP);
    }
    Indent(INDENT_POP);
}

void DumpPenTexture()
{
    BeginRecordBody(RECORD_PEN_TEXTURE, "Pen Texture");
    Indent(INDENT_PUSH);
    if (!g_gfxTerse && g_gfxVerbose) {
        Indent(INDENT_PUSH);
        WORD index = ReadWord();
        EmitGfxLine("%sPen Texture Index = 0x%04x (%5u) ", g_gfxIndent, index, index);
        Indent(INDENT_POP);
    }
    Indent(INDENT_POP);
}
