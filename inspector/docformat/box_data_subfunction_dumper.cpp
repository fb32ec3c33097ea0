// Box functions (group 0xDF, subfunctions 0-2): a reserved area, then the
// override sections that the box override flags switch on.
#include "dump_cursor.h"
#include "dump_sinks.h"
#include "packet_field_printers.h"
#include "packet_list.h"
#include "subfunction_routines.h"

namespace {
// Fields shown when one bit of a flags word is set.
struct FlaggedFields
{
    unsigned bit;
    const FieldLine* fields;
    size_t count;
};

template <size_t N>
constexpr FlaggedFields WhenBit(unsigned bit, const FieldLine (&fields)[N])
{
    return {bit, fields, N};
}

template <size_t N>
void PrintFlaggedFields(DWORD flags, const FlaggedFields (&rows)[N])
{
    for (const FlaggedFields& row : rows)
        if (TestBit(flags, row.bit))
            PrintFieldLines(row.fields, row.count);
}

void Blank()
{
    EmitLine(g_hDetailList, " ");
}

void Heading(LPCSTR text)
{
    Blank();
    EmitLine(g_hDetailList, text);
}

constexpr FieldLine PREFIX_FLAG_OVERRIDE[] = {
    {FIELD_U8, "Prefix ID flag mask = 0x%02X"},
    {FIELD_U8, "Prefix ID flag data = 0x%02X"},
};

// Counter.
constexpr FlaggedFields COUNTER_ROWS[] = {WhenBit(15, PREFIX_FLAG_OVERRIDE)};

// Positioning.
constexpr FieldLine GENERAL_FLAG_OVERRIDE[] = {
    {FIELD_U8, "general flag mask = 0x%02X"},
    {FIELD_U8, "general flag data = 0x%02X"},
};
constexpr FieldLine HORIZONTAL_OVERRIDE[] = {
    {FIELD_U8, "Horz Pos flags = 0x%02X"},
    {FIELD_U16, "Horz Offset  = 0x%04X"},
    {FIELD_U8, "Left Column  = 0x%02X"},
    {FIELD_U8, "Right Column = 0x%02X"},
};
constexpr FieldLine VERTICAL_OVERRIDE[] = {
    {FIELD_U8, "Vert Pos flags = 0x%02X"},
    {FIELD_U16, "Vert Offset  = 0x%04X"},
};
constexpr FieldLine WIDTH_OVERRIDE[] = {
    {FIELD_U8, "Width flags  = 0x%02X"},
    {FIELD_U16, "Box Width    = 0x%04X"},
};
constexpr FieldLine HEIGHT_OVERRIDE[] = {
    {FIELD_U8, "Height flags = 0x%02X"},
    {FIELD_U16, "Box Height   = 0x%04X"},
};
constexpr FlaggedFields POSITIONING_ROWS[] = {
    WhenBit(15, PREFIX_FLAG_OVERRIDE), WhenBit(14, GENERAL_FLAG_OVERRIDE), WhenBit(13, HORIZONTAL_OVERRIDE),
    WhenBit(12, VERTICAL_OVERRIDE),    WhenBit(11, WIDTH_OVERRIDE),        WhenBit(10, HEIGHT_OVERRIDE),
};

// Content.
constexpr FieldLine CONTENT_FLAG_OVERRIDE[] = {
    {FIELD_U8, "Content mask - 0x%02X"},
    {FIELD_U8, "Content data - 0x%02X"},
};
constexpr FieldLine CONTENT_ALIGNMENT_OVERRIDE[] = {
    {FIELD_U8, "Content Alignment info mask - 0x%02X"},
    {FIELD_U8, "Content Alignment info data - 0x%02X"},
};
constexpr FieldLine PREFIX_ID_OVERRIDE[] = {
    {FIELD_U8, "Prefix ID flag override mask - 0x%02X"},
    {FIELD_U8, "Prefix ID flag override data - 0x%02X"},
};
constexpr FieldLine RENDER_FLAG_OVERRIDE[] = {
    {FIELD_U8, "Content render flag override mask - 0x%02X"},
    {FIELD_U8, "Content render flag override data - 0x%02X"},
};

constexpr FieldLine TEXT_BOX_HEAD[] = {
    {FIELD_U16, "Size of TEXT BOX data = 0x%04X"},
};
constexpr FlaggedFields TEXT_BOX_ROWS[] = {WhenBit(15, PREFIX_ID_OVERRIDE), WhenBit(14, RENDER_FLAG_OVERRIDE)};

constexpr FieldLine IMAGE_HEAD[] = {
    {FIELD_U16, "Size of IMAGE data = 0x%04X"},
};
constexpr FieldLine IMAGE_NATIVE_SIZE[] = {
    {FIELD_U16, "Image native width  (LXU's) - 0x%04X"},
    {FIELD_U16, "Image native height (LXU's) - 0x%04X"},
};
constexpr FieldLine IMAGE_SCALING[] = {
    {FIELD_U32, "X scaling (Fixed pt) - 0x%08X"},
    {FIELD_U32, "Y scaling (Fixed pt) - 0x%08X"},
};
constexpr FieldLine IMAGE_TRANSLATION[] = {
    {FIELD_U32, "X translation (Fixed pt) - 0x%08X"},
    {FIELD_U32, "Y translation (Fixed pt) - 0x%08X"},
};
constexpr FieldLine IMAGE_ROTATION[] = {{FIELD_U32, "Rotation (Fixed pt) - 0x%08X"}};
constexpr FieldLine IMAGE_THRESHOLD[] = {{FIELD_U8, "Black & White threshold - 0x%02X"}};
constexpr FieldLine IMAGE_LIGHTNESS[] = {{FIELD_U32, "Lightness value (Fixed pt) - 0x%08X"}};
constexpr FieldLine IMAGE_CONTRAST[] = {{FIELD_U32, "Contrast value (Fixed pt) - 0x%08X"}};
constexpr FieldLine IMAGE_HALFTONE[] = {
    {FIELD_U32, "Halftone screen LPI - 0x%08X"},    {FIELD_U32, "Plane 0 halftone angle - 0x%08X"},
    {FIELD_U32, "Plane 1 halftone angle - 0x%08X"}, {FIELD_U32, "Plane 2 halftone angle - 0x%08X"},
    {FIELD_U32, "Plane 3 halftone angle - 0x%08X"},
};
constexpr FieldLine IMAGE_DITHER[] = {
    {FIELD_U8, "Image dither flag override mask - 0x%02X"},
    {FIELD_U8, "Image dither flag override data - 0x%02X"},
};
constexpr FlaggedFields IMAGE_ROWS[] = {
    WhenBit(15, PREFIX_ID_OVERRIDE), WhenBit(14, IMAGE_NATIVE_SIZE), WhenBit(13, RENDER_FLAG_OVERRIDE),
    WhenBit(12, IMAGE_SCALING),      WhenBit(11, IMAGE_TRANSLATION), WhenBit(10, IMAGE_ROTATION),
    WhenBit(9, IMAGE_THRESHOLD),     WhenBit(8, IMAGE_LIGHTNESS),    WhenBit(7, IMAGE_CONTRAST),
    WhenBit(6, IMAGE_HALFTONE),      WhenBit(5, IMAGE_DITHER),
};

constexpr FieldLine EQUATION_HEAD[] = {
    {FIELD_U16, "Size of EQUATION data = 0x%04X"},
};
constexpr FieldLine EQUATION_FONT_SIZE[] = {{FIELD_U16, "Equation base font size - 0x%04X"}};
constexpr FieldLine EQUATION_COLOR[] = {{FIELD_U32, "Equation color (RGBS) - 0x%08X"}};
constexpr FieldLine EQUATION_ROTATION[] = {{FIELD_U32, "Equation Rotation (Fixed pt) - 0x%08X"}};
constexpr FlaggedFields EQUATION_ROWS[] = {
    WhenBit(15, PREFIX_ID_OVERRIDE), WhenBit(14, RENDER_FLAG_OVERRIDE), WhenBit(13, EQUATION_FONT_SIZE),
    WhenBit(12, EQUATION_COLOR),     WhenBit(11, EQUATION_ROTATION),
};

enum ContentType : BYTE
{
    CONTENT_TEXT_BOX = 1,
    CONTENT_IMAGE = 3,
    CONTENT_EQUATION = 4,
};

// Returns false at an unknown content type, which ends the whole dump.
bool DumpContentSection()
{
    Heading("BOX CONTENT DATA");
    PrintU16("Size of Content data = 0x%04X");
    WORD flags = PrintU16("Content flags = 0x%04X");
    if (TestBit(flags, 15))
        PrintFieldLines(CONTENT_FLAG_OVERRIDE);
    if (TestBit(flags, 14)) {
        BYTE type = CursorU8();
        switch (type) {
        case CONTENT_TEXT_BOX: EmitLine(g_hDetailList, "Type: TEXT BOX"); break;
        case CONTENT_IMAGE: EmitLine(g_hDetailList, "Type: IMAGE"); break;
        case CONTENT_EQUATION: EmitLine(g_hDetailList, "Type: EQUATION"); break;
        default: EmitLine(g_hDetailList, "Type: Unknown"); return false;
        }
        if (TestBit(flags, 13)) {
            switch (type) {
            case CONTENT_TEXT_BOX:
                PrintFieldLines(TEXT_BOX_HEAD);
                PrintFlaggedFields(PrintU16("TEXT BOX override flags = 0x%04X"), TEXT_BOX_ROWS);
                break;
            case CONTENT_IMAGE:
                PrintFieldLines(IMAGE_HEAD);
                PrintFlaggedFields(PrintU16("IMAGE override flags = 0x%04X"), IMAGE_ROWS);
                break;
            default:
                PrintFieldLines(EQUATION_HEAD);
                PrintFlaggedFields(PrintU16("EQUATION override flags = 0x%04X"), EQUATION_ROWS);
                break;
            }
        }
    }
    if (TestBit(flags, 12))
        PrintFieldLines(CONTENT_ALIGNMENT_OVERRIDE);
    return true;
}

// Caption.
constexpr FieldLine CAPTION_ID_OVERRIDE[] = {
    {FIELD_U8, "Caption ID flag mask = 0x%02X"},
    {FIELD_U8, "Caption ID flag data = 0x%02X"},
};
constexpr FieldLine CAPTION_POSITION_OVERRIDE[] = {
    {FIELD_U8, "Caption Pos flags = 0x%02X"},
    {FIELD_U16, "Caption alignment Offset  = 0x%04X"},
};
constexpr FieldLine CAPTION_FORMAT_OVERRIDE[] = {
    {FIELD_U8, "Caption formatting flags = 0x%02X"},
    {FIELD_U16, "Caption formatting data  = 0x%04X"},
};
constexpr FlaggedFields CAPTION_ROWS[] = {
    WhenBit(15, CAPTION_ID_OVERRIDE), WhenBit(14, CAPTION_POSITION_OVERRIDE), WhenBit(13, CAPTION_FORMAT_OVERRIDE),
};

// Border, fill, wrapping and hypertext wrap: a size word that counts the
// flags word, then size - 2 bytes of data.
struct SizedSection
{
    unsigned bit;
    bool blankBefore;
    LPCSTR heading;
    LPCSTR size;
    LPCSTR flags;
    bool showData;
};

constexpr SizedSection SIZED_SECTIONS[] = {
    {11, false, "BOX BORDER DATA", "Size of Border data = 0x%04X", "Border flags = 0x%04X", true},
    {10, true, "BOX FILL DATA", "Size of Fill data = 0x%04X", "Fill flags = 0x%04X", true},
    {9, true, "BOX WRAPPING DATA", "Size of Wrapping data = 0x%04X", "Wrapping flags = 0x%04X", false},
    {8, true, "BOX HYPERTEXT WRAP DATA", "Size of hypertext wrap data = 0x%04X", "hypertext wrap flags = 0x%04X",
     true},
};

void DumpSizedSection(const SizedSection& section)
{
    if (section.blankBefore)
        Blank();
    EmitLine(g_hDetailList, section.heading);
    WORD size = PrintU16(section.size);
    PrintU16(section.flags);
    // A size below 2 leaves no data; the cursor never moves back.
    DWORD data = size > 2 ? size - 2u : 0;
    if (section.showData)
        DumpTitledHex("HEX data", data);
    else
        CursorSkip(data);
}

constexpr FieldLine PLATFORM_RECTANGLE[] = {
    {FIELD_U16, "Left   offset from rect to box = 0x%04X"},
    {FIELD_U16, "Right  offset from rect to box = 0x%04X"},
    {FIELD_U16, "Top    offset from rect to box = 0x%04X"},
    {FIELD_U16, "Bottom offset from rect to box = 0x%04X"},
};

constexpr FieldLine BOX_HEAD[] = {
    {FIELD_U16, "Size of wrap data = 0x%04X"},
    {FIELD_U16, "Size of override data = 0x%04X"},
};
}

void DumpBoxData()
{
    DumpTitledHex("reserved data area (14 bytes)", 14);
    PrintFieldLines(BOX_HEAD);
    WORD overrides = PrintU16("Box override flags = 0x%04X");

    if (TestBit(overrides, 15)) {
        Heading("BOX COUNTER DATA");
        PrintU16("Size of override data = 0x%04X");
        PrintFlaggedFields(PrintU16("Override flags = 0x%04X"), COUNTER_ROWS);
    }
    if (TestBit(overrides, 14)) {
        Heading("BOX POSITIONING DATA");
        if (PrintU16("Size of override data = 0x%04X") != 0)
            PrintFlaggedFields(PrintU16("Override flags = 0x%04X"), POSITIONING_ROWS);
    }
    if (TestBit(overrides, 13) && !DumpContentSection())
        return;
    if (TestBit(overrides, 12)) {
        Heading("BOX CAPTION DATA");
        PrintU16("Size of Caption data = 0x%04X");
        PrintFlaggedFields(PrintU16("Caption flags = 0x%04X"), CAPTION_ROWS);
    }
    for (const SizedSection& section : SIZED_SECTIONS)
        if (TestBit(overrides, section.bit))
            DumpSizedSection(section);

    Blank();
    WORD rectangles = PrintU16("Platform rectangles = 0x%04X");
    // The count comes from the file: no further than the function's bytes.
    for (unsigned i = 0; i < rectangles && CursorRemaining() > 0; ++i)
        PrintFieldLines(PLATFORM_RECTANGLE);
    DumpDeletableRest();
}
