/*
 * Decodes the multi-byte codes of a text stream after DecodeTextStream has read and counted the
 * leading code byte, and prints them as titled, indented lines. The group decoders read a
 * subfunction byte and pick a layout by it; extended characters and attributes have one fixed
 * layout. The field readers move the read position while *remaining is lowered separately, by a
 * constant or by a size from the stream, so a change to a layout must be made in both places.
 * EmitStreamLine prints nothing unless verbose, but the reads are made either way.
 */
#include "text_stream_functions.h"

#include "colour_list.h"
#include "field_readers.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "record_body.h"

#include <cstdarg>
#include <cstdio>

namespace {
// A value line of the rendering: its format takes the indentation and the
// value twice, in hexadecimal and in decimal.
struct StreamField
{
    // Must take a string and two unsigned values, in that order, because ReadFields passes exactly
    // those.
    const char* format;
    // True reads 2 bytes, false reads 1, so this flag also sets how far the stream advances.
    bool word;
};

// Order and width here are the byte layout itself: 12 single bytes and 12 words make 36 bytes,
// which are part of the 43 that DecodeFontFace takes off the count.
const StreamField FONT_FACE_FIELDS[] = {
    {"%sFunction Flag:           %4xh (%6u)\n", false}, {"%sPrefix ID's:             %4xh (%6u)\n", false},
    {"%sOld Typeface:            %4xh (%6u)\n", true},  {"%sSize of info:            %4xh (%6u)\n", true},
    {"%sDesired point size:      %4xh (%6u)\n", true},  {"%sHash:                    %4xh (%6u)\n", true},
    {"%sMatched Font Index:      %4xh (%6u)\n", true},  {"%sMatched Point Size:      %4xh (%6u)\n", true},
    {"%sAverage char width (LXU) %4xh (%6u)\n", true},  {"%sAscender height (PSU)    %4xh (%6u)\n", true},
    {"%sX height (PSU)           %4xh (%6u)\n", true},  {"%sDescender height (PSU)   %4xh (%6u)\n", true},
    {"%sItalic adjust            %4xh (%6u)\n", true},  {"%sPrimary family id        %4xh (%6u)\n", true},
    {"%sScripting system         %4xh (%6u)\n", false}, {"%sPrimary character set    %4xh (%6u)\n", false},
    {"%sWidth (aspect ratio)     %4xh (%6u)\n", false}, {"%sWeight                   %4xh (%6u)\n", false},
    {"%sAttributes               %4xh (%6u)\n", false}, {"%sGeneral characteristics  %4xh (%6u)\n", false},
    {"%sClassification           %4xh (%6u)\n", false}, {"%sFill byte                %4xh (%6u)\n", false},
    {"%sFont type                %4xh (%6u)\n", false}, {"%sFont source file type    %4xh (%6u)\n", false},
};

// One string is read from the stream per title, in this order.
const char* const FONT_FACE_STRING_TITLES[] = {
    "%sTypeface Name & Pitch/Point Size:\n",
    "%sAttribute Description:\n",
    "%sExtension:\n",
    "%sGroup:\n",
};

// 2 single bytes and 8 words, 18 bytes in total, are part of the 23 counted by DecodeFontSize.
const StreamField FONT_SIZE_FIELDS[] = {
    {"%sFunction Flag:           %4xh (%6u)\n", false}, {"%sPrefix ID's:             %4xh (%6u)\n", false},
    {"%sOld Typeface             %4xh (%6u)\n", true},  {"%sSize of Info:            %4xh (%6u)\n", true},
    {"%sDesired Pnt Size (3600): %4xh (%6u)\n", true},  {"%sHash:                    %4xh (%6u)\n", true},
    {"%sFont Index:              %4xh (%6u)\n", true},  {"%sPoint Size (3600ths):    %4xh (%6u)\n", true},
    {"%sDesired Horz Pnt Size:   %4xh (%6u)\n", true},  {"%sDesired Vert Pnt Size:   %4xh (%6u)\n", true},
};

const StreamField ADVANCE_FIELDS[] = {
    {"%sRelative/Absolute Flag:  %4xh (%6u)\n", false},
    {"%sPos/Adjustment (LXUs):   %4xh (%6u)\n", true},
};

const StreamField UNDERLINE_MODE_FIELDS[] = {
    {"%sMode:       %4xh (%6u)\n", false},
};

// 4 words and 1 byte, 9 bytes in total. The tab function is counted by its own size word, so no
// constant depends on this sum.
const StreamField TAB_FIELDS[] = {
    {"%sHorizontal Alignment Position:     %4xh (%6u)\n", true},
    {"%sCharacter set/index of align char: %4xh (%6u)\n", true},
    {"%sCharacter set/index of dot leader: %4xh (%6u)\n", true},
    {"%sSpaces between dot leader chars:   %4xh (%6u)\n", false},
    {"%sAbsolute Column Position:          %4xh (%6u)\n", true},
};

struct TabTitle
{
    BYTE kind;  // the subfunction's top five bits
    const char* format;
};

// The kinds have their low three bits clear, since DecodeTabFunction masks those off before
// comparing.
const TabTitle TAB_TITLES[] = {
    {0x00, "%sBack Tab (Left Margin Release)\n"}, {0x10, "%sLeft Aligned Tab\n"},
    {0x30, "%sLeft Indent\n"},                    {0x38, "%sLeft/Right Indent\n"},
    {0x40, "%sCenter (on Text Region Edges)\n"},  {0x48, "%sCenter on Current Position\n"},
    {0x50, "%sCenter Aligned Tab\n"},             {0x80, "%sFlush Right\n"},
    {0x90, "%sRight Aligned Tab\n"},              {0xD0, "%sDecimal Aligned Tab\n"},
};

// Indexed by the mode byte; 6 and above have no entry and print as unknown.
const char* const JUSTIFICATION_MODES[] = {
    "%sLeft Justified\n",  "%sFull Justified\n",            "%sCenter Justified\n",
    "%sRight Justified\n", "%sAll Lines Full Justified\n", "%sReserved\n",
};

// Indexed by the attribute byte shared by the on and off codes: 12 is "Bold", and 16 or more
// prints "Unknown".
const char* const ATTRIBUTE_NAMES[] = {
    "Chapter headings", "Headings", "Sub-headings",     "Small print", "Fine print", "Superscript",
    "Subscript",        "Outline",  "Italics",          "Shadow",      "Redline",    "Double underline",
    "Bold",             "Strike-out", "Underline",      "Small caps",
};

// Takes the array by reference, so a plain pointer does not compile and the count follows the
// table when entries are added.
template <typename T, size_t N>
constexpr size_t CountOf(const T (&)[N])
{
    return N;
}

// A size from the stream can claim less than the function's own fields:
// the count never rises.
void Lower(int* remaining, long by)
{
    // A size word of 0 makes callers pass -2, which is ignored here. The count may still drop
    // below zero, which the loop in DecodeTextStream treats as finished.
    if (by > 0)
        *remaining -= static_cast<int>(by);
}

void SkipInRecord(long count)
{
    // For lengths that come from the stream: the count passes through ClampToRecord before any
    // bytes are skipped. Fixed layouts call SkipBytes directly.
    SkipBytes(ClampToRecord(count));
}

// Three bytes that close many of the functions. The count is not touched here, so callers include
// these 3 in what they take off.
void ReadTrailer()
{
    ReadWord();
    ReadByte();
}

void ReadFields(const StreamField* fields, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        // The read happens before the print call, so the position moves even when nothing is
        // shown.
        unsigned value = fields[i].word ? ReadWord() : ReadByte();
        EmitStreamLine(fields[i].format, g_gfxIndent, value, value);
    }
}

void EmitTitle(const char* format)
{
    EmitStreamLine(format, g_gfxIndent);
}

// Fields one level below a title.
void ReadFieldsUnder(const char* title, const StreamField* fields, size_t count)
{
    EmitTitle(title);
    Indent(INDENT_PUSH);
    ReadFields(fields, count);
    Indent(INDENT_POP);
}

// Group, subfunction, size and the rest: the size counts the whole function.
void SkipBySize(int* remaining)
{
    // The code byte, the subfunction and this word are the 4 bytes already behind us. The first
    // two are already counted, so only size - 2 comes off: a size of 12 skips 8 and lowers by 10.
    long size = ReadWord();
    SkipInRecord(size - 4);
    Lower(remaining, size - 2);
}

void DecodeJustification(int* remaining)
{
    // The size serves the count only; the reads are fixed. They take 9 bytes with the trailer,
    // which matches size - 2 for a size of 11.
    long size = ReadWord();
    ReadByte();
    ReadWord();
    BYTE mode = ReadByte();
    EmitTitle("%sJustification Mode\n");
    Indent(INDENT_PUSH);
    EmitTitle(mode < CountOf(JUSTIFICATION_MODES) ? JUSTIFICATION_MODES[mode] : "%sUnknown Justification Mode\n");
    Indent(INDENT_POP);
    ReadTrailer();
    Lower(remaining, size - 2);
}

void DecodeOutlineDefinition(int* remaining)
{
    // Code byte, subfunction, size word, the 33 bytes skipped below and the 3-byte trailer: 1 + 1
    // + 2 + 33 + 3 = 40.
    constexpr long OUTLINE_FIXED_SIZE = 40;
    EmitTitle("%sParagraph Outline Define\n");
    long size = ReadWord();
    SkipBytes(2 + 11 * 2 + 9);
    // Anything beyond the fixed part lies before the trailer and is skipped first: a size of 50
    // skips 10 more bytes, then reads the trailer.
    if (size > OUTLINE_FIXED_SIZE)
        SkipInRecord(size - OUTLINE_FIXED_SIZE);
    ReadTrailer();
    Lower(remaining, size - 2);
}

void DecodeFontFace(int* remaining)
{
    ReadWord();
    EmitTitle("%sFont Face Change\n");
    Indent(INDENT_PUSH);
    ReadFields(FONT_FACE_FIELDS, CountOf(FONT_FACE_FIELDS));
    WORD nameLength = ReadWord();
    // A zero length means that none of the four strings is present, so none may be read.
    if (nameLength != 0) {
        Indent(INDENT_PUSH);
        for (const char* title : FONT_FACE_STRING_TITLES) {
            char text[WIDE_STRING_SIZE];
            ReadRecordWideString(text);
            EmitTitle(title);
            Indent(INDENT_PUSH);
            EmitStreamLine("%s%s\n", g_gfxIndent, text);
            Indent(INDENT_POP);
        }
        Indent(INDENT_POP);
    }
    Indent(INDENT_POP);
    ReadTrailer();
    // The size word 2, the fields 36, the length word 2 and the trailer 3 make 43. The strings are
    // counted by their stated length, not by what the string reader consumed.
    Lower(remaining, 43 + nameLength);
}

void DecodeUnderlineMode(const char* title, int* remaining)
{
    ReadWord();
    ReadByte();
    ReadWord();
    ReadFieldsUnder(title, UNDERLINE_MODE_FIELDS, CountOf(UNDERLINE_MODE_FIELDS));
    ReadTrailer();
    // Size word 2, byte 1, word 2, mode 1 and trailer 3.
    Lower(remaining, 9);
}

void DecodeAdvance(const char* title, int* remaining)
{
    ReadWord();
    ReadByte();
    ReadWord();
    ReadFieldsUnder(title, ADVANCE_FIELDS, CountOf(ADVANCE_FIELDS));
    ReadTrailer();
    // As for the underline modes, but with 3 bytes of fields instead of 1: 2 + 1 + 2 + 3 + 3.
    Lower(remaining, 11);
}

void DecodeFontSize(int* remaining)
{
    ReadWord();
    ReadFieldsUnder("%sFont Size Change\n", FONT_SIZE_FIELDS, CountOf(FONT_SIZE_FIELDS));
    ReadTrailer();
    // Size word 2, fields 18 and trailer 3.
    Lower(remaining, 23);
}

void DecodeParagraphNumber(bool on, int* remaining)
{
    EmitTitle(on ? "%sParagraph Number On\n" : "%sParagraph Number Off\n");
    // The "on" form skips 10 bytes and the "off" form 6, with no ReadTrailer afterwards. With the
    // 4 bytes before them that matches sizes of 14 and 10.
    long size = ReadWord();
    if (on)
        SkipBytes(1 + 2 + 2 + 1 + 1 + 2 + 1);
    else
        SkipBytes(1 + 2 + 2 + 1);
    Lower(remaining, size - 2);
}

void EmitColourTitle(const char* format, WORD count, BYTE wide)
{
    EmitTitle(format);
    // Verbosity goes in as an argument instead of guarding the call, so the call is made in both
    // modes.
    DumpColorListIf(g_gfxVerbose, nullptr, count, wide);
}

// The extents follow only when bit 0x80 of the flag is set. They are then four dwords or four
// words, depending on wideExtents, so the body takes 9 bytes without them and 25 or 17 with them.
void DecodeBrushGradient(const char* title, bool wideExtents)
{
    static const char* const EXTENT_LABELS[] = {
        "Horz Extent Min: (1200)", "Vert Extent Min: (1200)", "Horz Extent Max: (1200)", "Vert Extent Max: (1200)"};
    DWORD angle = ReadDword();
    WORD horizontal = ReadWord();
    WORD vertical = ReadWord();
    BYTE flag = ReadByte();
    EmitTitle(title);
    Indent(INDENT_PUSH);
    EmitStreamLine("%sAngle:    %u\n", g_gfxIndent, static_cast<unsigned>(angle));
    EmitStreamLine("%sHorz Ref: %u\n", g_gfxIndent, unsigned{horizontal});
    EmitStreamLine("%sVert Ref: %u\n", g_gfxIndent, unsigned{vertical});
    EmitStreamLine("%sFlag:     %xh\n", g_gfxIndent, unsigned{flag});
    if (flag & 0x80) {
        for (const char* label : EXTENT_LABELS) {
            // Read before the verbosity test, so that a quiet run still steps over the extent.
            DWORD extent = wideExtents ? ReadDword() : ReadWord();
            if (!g_gfxVerbose)
                continue;
            if (wideExtents)
                PrintFixedSigned(label, extent, "\n");
            else
                PrintWordSigned(label, static_cast<long>(extent), "\n");
        }
    }
    Indent(INDENT_POP);
}

void DecodeBrushForeColour(const char* title, BYTE wide)
{
    BYTE type = ReadByte();
    EmitTitle(title);
    Indent(INDENT_PUSH);
    EmitStreamLine("%sGradient Type:  %u\n", g_gfxIndent, unsigned{type});
    // Type 0 has a single colour and no count word; other types begin with a count.
    if (type == 0) {
        DumpColorListIf(g_gfxVerbose, nullptr, 1, wide);
    } else {
        WORD count = ReadWord();
        Indent(INDENT_PUSH);
        // No colours: nothing to read, and no positions either.
        if (count != 0) {
            DumpColorListIf(g_gfxVerbose, nullptr, count, wide);
            EmitTitle("%sColor Position Array:\n");
            Indent(INDENT_PUSH);
            // There is one position fewer than there are colours: a count of 3 reads two, numbered
            // 1 and 2. ReadWord is an argument, so it runs even when EmitStreamLine prints
            // nothing, and RecordHolds ends the loop if a large count outruns the record.
            for (unsigned i = 1; i < count && RecordHolds(2); ++i)
                EmitStreamLine("%s%u. %u\n", g_gfxIndent, i, unsigned{ReadWord()});
            Indent(INDENT_POP);
        }
        Indent(INDENT_POP);
    }
    Indent(INDENT_POP);
}

void DecodeIndex(const char* title, const char* indexFormat)
{
    // The index is read ahead of the title, and only the formats differ between pen style, pen
    // pattern and brush pattern.
    unsigned index = ReadWord();
    EmitTitle(title);
    Indent(INDENT_PUSH);
    EmitStreamLine(indexFormat, g_gfxIndent, index);
    Indent(INDENT_POP);
}

void DecodePenSize16()
{
    unsigned width = ReadWord();
    unsigned height = ReadWord();
    EmitTitle("%sPen Size - 16 bit (1200ths)\n");
    Indent(INDENT_PUSH);
    EmitStreamLine("%sWidth:  %4xh (%5u)\n", g_gfxIndent, width, width);
    EmitStreamLine("%sHeight: %4xh (%5u)\n", g_gfxIndent, height, height);
    Indent(INDENT_POP);
}

void DecodePenSize32()
{
    DWORD width = ReadDword();
    DWORD height = ReadDword();
    EmitTitle("%sPen Size - 32 bit (1200ths)\n");
    // The number printers below are not behind EmitStreamLine's own test, so verbosity is checked
    // here, after both dwords have been read.
    if (!g_gfxVerbose)
        return;
    Indent(INDENT_PUSH);
    PrintFixedUnsigned("Width: ", width, "\n");
    PrintFixedUnsigned("Height:", height, "\n");
    Indent(INDENT_POP);
}

void DecodeMiscellaneous()
{
    BYTE data = ReadByte();
    EmitStreamLine("%sMiscellaneous Attributes (data=0x%02X)\n", g_gfxIndent, unsigned{data});
    Indent(INDENT_PUSH);
    // A set bit means off: data 0x01 prints the fill as turned off and the outline as turned on.
    EmitTitle(data & 0x01 ? "%sFill: 1 (Turned off - (Hollow fill))\n" : "%sFill: 0 (Turned on)\n");
    EmitTitle(data & 0x02 ? "%sOutline: 1 (Turned off)\n" : "%sOutline: 0 (Turned on)\n");
    Indent(INDENT_POP);
}

// The body of a platform function; false for a subfunction without a layout.
bool DecodePlatformBody(BYTE subfunction)
{
    // These bodies get no count to lower; DecodePlatformFunction takes off the fixed size for
    // them. A new case must read its whole body, because the trailer is read right after it.
    switch (subfunction) {
    case 0x0C: EmitColourTitle("%sPen Foreground Color (32-bit)\n", 1, 0); return true;
    case 0x0D: EmitColourTitle("%sPen Foreground Color (64-bit)\n", 1, 1); return true;
    case 0x0E: EmitColourTitle("%sPen Background Color (32-bit)\n", 1, 0); return true;
    case 0x0F: EmitColourTitle("%sPen Background Color (64-bit)\n", 1, 1); return true;
    case 0x10: DecodeIndex("%sPen Style\n", "%sIndex: %u\n"); return true;
    case 0x11: DecodeIndex("%sPen Pattern\n", "%sIndex: %u"); return true;
    case 0x12: DecodePenSize16(); return true;
    case 0x13: DecodePenSize32(); return true;
    case 0x14: DecodeBrushGradient("%sBrush Gradient (32-bit)\n", false); return true;
    case 0x15: DecodeBrushGradient("%sBrush Gradient (64-bit)\n", true); return true;
    case 0x16: DecodeBrushForeColour("%sBrush Foreground Color (32-bit)\n", 0); return true;
    case 0x17: DecodeBrushForeColour("%sBrush Foreground Color (64-bit)\n", 1); return true;
    case 0x18: EmitColourTitle("%sBrush Background Color (32-bit)\n", 1, 0); return true;
    case 0x19: EmitColourTitle("%sBrush Background Color (64-bit)\n", 1, 1); return true;
    case 0x1A: DecodeIndex("%sBrush Pattern\n", "%sIndex: %u\n"); return true;
    case 0x1B: DecodeMiscellaneous(); return true;
    default: return false;
    }
}

void DecodeAttribute(const char* format, int* remaining)
{
    BYTE attribute = ReadByte();
    // A second byte follows the attribute number; it is read and dropped, and both are counted
    // together.
    ReadByte();
    Lower(remaining, 2);
    const char* name = attribute < CountOf(ATTRIBUTE_NAMES) ? ATTRIBUTE_NAMES[attribute] : "Unknown";
    EmitStreamLine(format, g_gfxIndent, unsigned{attribute}, unsigned{attribute}, name);
}
}

// Prints one complete line, or nothing unless verbose. It works through the shared g_gfxLine,
// where the text decoder also collects its pending line, so pending text has to be flushed before
// this is called.
void EmitStreamLine(const char* format, ...)
{
    if (!g_gfxVerbose)
        return;
    char text[GFX_LINE_SIZE];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The finished text goes in as an argument to "%s", so a percent sign in a decoded string is
    // not taken as a format. Text longer than the local buffer has already been cut by vsnprintf.
    FormatGfxLine("%s", text);
    EmitTreeLine(g_hGfxList, g_gfxLine);
    // Left empty so that the next text piece appended does not follow on from this line.
    g_gfxLine[0] = '\0';
}

void DecodeParagraphFunction(int* remaining)
{
    BYTE subfunction = ReadByte();
    // Counts the subfunction here, so that the decoders below can take off size - 2 for what
    // remains of the function.
    Lower(remaining, 1);
    if (subfunction == 0x05)
        DecodeJustification(remaining);
    else if (subfunction == 0x0E)
        DecodeOutlineDefinition(remaining);
    else
        SkipBySize(remaining);
}

void DecodeCharacterFunction(int* remaining)
{
    BYTE subfunction = ReadByte();
    Lower(remaining, 1);
    switch (subfunction) {
    case 0x02: DecodeUnderlineMode("%sSet Underline Spaces Mode\n", remaining); return;
    case 0x03: DecodeUnderlineMode("%sSet Underline Tabs Mode\n", remaining); return;
    case 0x04: DecodeAdvance("%sHorizontal Advance\n", remaining); return;
    case 0x05: DecodeAdvance("%sVertical Advance\n", remaining); return;
    case 0x1A: DecodeFontFace(remaining); return;
    case 0x1B: DecodeFontSize(remaining); return;
    // Only the title is printed; the contents are passed over by size.
    case 0x29:
        EmitTitle("%sOverstrike\n");
        SkipBySize(remaining);
        return;
    case 0x32: DecodeParagraphNumber(true, remaining); return;
    case 0x33: DecodeParagraphNumber(false, remaining); return;
    default: SkipBySize(remaining); return;
    }
}

void DecodeTabFunction(int* remaining)
{
    BYTE subfunction = ReadByte();
    for (const TabTitle& title : TAB_TITLES) {
        // The low three bits do not take part: 0x52 masks to 0x50, "Center Aligned Tab". A kind
        // missing from the table prints no title, but its fields are still read and shown.
        if (title.kind == (subfunction & 0xF8))
            EmitTitle(title.format);
    }
    long size = ReadWord();
    ReadByte();
    ReadWord();
    Indent(INDENT_PUSH);
    ReadFields(TAB_FIELDS, CountOf(TAB_FIELDS));
    Indent(INDENT_POP);
    ReadTrailer();
    // One less than the size, not two, because the subfunction byte has not been counted
    // separately here. A size of 19 matches the 18 bytes read after the code byte.
    Lower(remaining, size - 1);
}

void DecodePlatformFunction(int* remaining)
{
    BYTE subfunction = ReadByte();
    ReadWord();
    ReadByte();
    WORD fixedSize = ReadWord();
    // Subfunction 1, word 2, byte 1 and the fixed size word 2.
    Lower(remaining, 6);
    // A subfunction without a layout is passed over by its fixed size, as
    // the known ones are counted.
    if (!DecodePlatformBody(subfunction))
        SkipInRecord(fixedSize);
    // Known layouts read what their own fields need, while the count always drops by the size the
    // stream states; the two agree when that size matches the layout.
    Lower(remaining, fixedSize);
    ReadTrailer();
    Lower(remaining, 3);
}

void DecodeExtendedCharacter(int* remaining)
{
    unsigned character = ReadByte();
    unsigned set = ReadByte();
    // Third and last byte of the code after the character and its set; it is read and not shown.
    ReadByte();
    Lower(remaining, 3);
    EmitTitle("%sExtended character\n");
    Indent(INDENT_PUSH);
    EmitStreamLine("%sChar #: %u\n", g_gfxIndent, character);
    EmitStreamLine("%sSet  #: %u\n", g_gfxIndent, set);
    Indent(INDENT_POP);
}

void DecodeAttributeOn(int* remaining)
{
    // The format takes the attribute number twice, in hexadecimal and in decimal, and then its
    // name; the "off" format must keep the same arguments.
    DecodeAttribute("%sAttribute on - %2xh (%3u) - %s\n", remaining);
}

void DecodeAttributeOff(int* remaining)
{
    DecodeAttribute("%sAttribute off - %2xh (%3u) - %s\n", remaining);
}
