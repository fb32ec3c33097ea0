/*
 * Decodes a chart's style, a stream of numbered ops, into printed lines. WalkStyleOps reads an op
 * number and a length, clears the shared body buffer, copies in as many bytes as the op's table
 * row allows and calls that row's print function. The print functions take no arguments: they work
 * from the body buffer, the chart type and the revision, so copying must come before printing and
 * one walk must finish before another starts. Tables of kind, offset and format drive the plain
 * fields. A START op with the wrong chart type ends the walk.
 */
#include "style_ops.h"

#include "gfx_lines.h"
#include "gfx_state.h"

#include <cstring>

// PrintAttribute calls through this pointer, so a different unpacker has to be set before the
// walk; it must fill g_attributes in the layout that ATTRIBUTE_FIELDS expects.
AttributeUnpacker g_attributeUnpacker = UnpackLXG2;

namespace {
// The kind settles both how the bytes are read and which arguments the format receives, so kind
// and format have to be changed together.
enum class FieldKind
{
    Byte,
    Word,
    SignedWord,  // widened with its sign
    Dword,
    Double,      // 8-byte IEEE
    Fixed16,     // 16.16, printed as a real number
    Color,       // four bytes in their order
};

// A field at an offset of the op body (or of the attributes), printed with
// the indentation and its value twice.
struct StyleField
{
    FieldKind kind;
    WORD offset;
    // The indentation is the first argument. Integer kinds then pass the value twice, for hex and
    // decimal, Double and Fixed16 pass one double, and Color passes four bytes. A format may use
    // fewer arguments than it gets, as Base Height does, but not more.
    const char* format;
};

// The first three are compared with g_chartType; OLD_CHART_STYLE is matched only against the body
// of a START op.
constexpr BYTE CHART_DATA = 0;
constexpr BYTE CHART_TEXT = 1;
constexpr BYTE CHART_ORGANIZATIONAL = 2;
constexpr BYTE OLD_CHART_STYLE = 3;

// Both op numbers are also positions in STYLE_OPS and must agree with it.
constexpr BYTE OP_FONT_CODES_60 = 24;
constexpr BYTE OP_TEXT_PAR_DEF_60 = 27;
// The two ops whose length byte 0xFF means that a word with the length follows.
constexpr BYTE LONG_LENGTH = 0xFF;
// Type, EFlags, text codes, font size and the count of the bytes after it.
constexpr size_t FONT_CODES_HEADER = 34;
// The count word is the last two bytes of the 34-byte header.
constexpr size_t FONT_CODES_COUNT_AT = 32;

// Holds one op's body at a time. Offsets in the field tables are not checked against its size, so
// a new field must fit inside STYLE_OP_DATA_SIZE.
BYTE g_opData[STYLE_OP_DATA_SIZE];
BYTE g_attributes[STYLE_ATTRIBUTES_SIZE];
// Borrowed from the caller of WalkStyleOps and not freed here; the bytes must stay valid until the
// walk returns.
const BYTE* g_stream = nullptr;
size_t g_streamSize = 0;
// Revision 1.0 holds until a REVISION op says otherwise.
BYTE g_revisionMajor = 1;
BYTE g_revisionMinor = 0;
// Raised by PrintStart and tested by the walk before it takes the next op.
bool g_walkEnded = false;

// A stream byte; none past the stored bytes.
unsigned StreamByte(size_t at)
{
    // Because of the 0, a body or length cut off by the end of the stream decodes as zeros and
    // nothing outside the stream is read.
    return at < g_streamSize ? g_stream[at] : 0;
}

unsigned StreamWord(size_t at)
{
    // Low byte first: 34 12 gives 0x1234.
    return StreamByte(at) | (StreamByte(at + 1) << 8);
}

unsigned ByteAt(const BYTE* base, size_t offset)
{
    return base[offset];
}

// Unlike StreamWord it checks no bounds; base must hold two bytes from offset on.
unsigned WordAt(const BYTE* base, size_t offset)
{
    return base[offset] | (base[offset + 1] << 8);
}

unsigned DwordAt(const BYTE* base, size_t offset)
{
    // 78 56 34 12 gives 0x12345678. The words are unsigned, so the shift cannot run into a sign
    // bit.
    return WordAt(base, offset) | (WordAt(base, offset + 2) << 16);
}

unsigned SignedWordAt(const BYTE* base, size_t offset)
{
    // 0xFFFE passes through SHORT as -2 and comes back as 0xFFFFFFFE, which %i shows as -2 and %4x
    // as fffffffe.
    return static_cast<unsigned>(static_cast<int>(static_cast<SHORT>(WordAt(base, offset))));
}

double DoubleAt(const BYTE* base, size_t offset)
{
    unsigned long long bits = 0;
    // Starts at the highest byte, so the value is built the same way on hosts of either byte
    // order. Bytes 00 00 00 00 00 00 F0 3F give 0x3FF0000000000000, which is 1.0.
    for (int i = 7; i >= 0; --i)
        bits = (bits << 8) | base[offset + i];
    double value;
    // memcpy reinterprets the bits without breaking alignment or aliasing rules.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

unsigned IntegerAt(const BYTE* base, const StyleField& field)
{
    switch (field.kind) {
    case FieldKind::Byte:
        return ByteAt(base, field.offset);
    case FieldKind::Word:
        return WordAt(base, field.offset);
    case FieldKind::SignedWord:
        return SignedWordAt(base, field.offset);
    // Dword lands here; PrintField deals with Double, Fixed16 and Color before it asks for an
    // integer.
    default:
        return DwordAt(base, field.offset);
    }
}

void PrintField(const BYTE* base, const StyleField& field)
{
    const BYTE* at = base + field.offset;
    switch (field.kind) {
    case FieldKind::Double:
        EmitGfxLine(field.format, g_gfxIndent, DoubleAt(base, field.offset));
        break;
    case FieldKind::Fixed16:
        // The cast to int keeps negative values negative: 0x005A0000 prints 90 and 0xFFFF8000
        // prints -0.5.
        EmitGfxLine(field.format, g_gfxIndent, static_cast<int>(DwordAt(base, field.offset)) / 65536.0);
        break;
    case FieldKind::Color:
        EmitGfxLine(field.format, g_gfxIndent, at[0], at[1], at[2], at[3]);
        break;
    default: {
        unsigned value = IntegerAt(base, field);
        EmitGfxLine(field.format, g_gfxIndent, value, value);
    }
    }
}

// N is deduced from the array, so a table can grow without a count to update.
template <size_t N>
void PrintFields(const BYTE* base, const StyleField (&fields)[N])
{
    for (const StyleField& field : fields)
        PrintField(base, field);
}

// A field of a numbered row: the format takes the row number after the indentation.
void PrintRowField(FieldKind kind, size_t offset, const char* format, unsigned row)
{
    const BYTE* at = g_opData + offset;
    if (kind == FieldKind::Color) {
        EmitGfxLine(format, g_gfxIndent, row, at[0], at[1], at[2], at[3]);
        return;
    }
    // Kinds other than Color and Word are read as a single byte.
    unsigned value = kind == FieldKind::Word ? WordAt(g_opData, offset) : ByteAt(g_opData, offset);
    EmitGfxLine(format, g_gfxIndent, row, value, value);
}

// The text passes through the shared g_gfxLine, so it is handed on at once. The format may use
// only the indentation.
void EmitStyleError(const char* format)
{
    FormatGfxLine(format, g_gfxIndent);
    EmitErrorLine(g_hGfxList, g_gfxLine);
}

// The ops after a mismatch would be decoded by the wrong chart's rules, so both cases end the
// walk. In a data chart a 3 gets its own message; in a text chart the same 3 is reported as
// invalid.
void PrintStart()
{
    BYTE styleChartType = g_opData[0];
    if (styleChartType == OLD_CHART_STYLE && g_chartType == CHART_DATA) {
        EmitStyleError("%sOld chart style (Sketchora 1.1) encountered.");
        g_walkEnded = true;
    } else if (styleChartType != g_chartType) {
        EmitStyleError("%sInvalid chart type encountered.");
        g_walkEnded = true;
    }
}

// Prints no fields; CopyOpBody has already moved past the body by its length.
void PrintAttributeOld()
{
    EmitStyleError("%sOld attribute style encountered.");
}

// The doubles sit at multiples of 8, so bytes 1 to 7 after the type are passed over.
void PrintAxis()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sType = %4xh (%5u) "},
        {FieldKind::Double, 8, "%sScale Factor = %g "},
        {FieldKind::Double, 16, "%sMaximum Value = %g "},
        {FieldKind::Double, 24, "%sMinimum Value = %g "},
        {FieldKind::Double, 32, "%sMajor Tick/Grid Increment = %g "},
        {FieldKind::Byte, 40, "%sNumber of Minor Increments = %4xh (%5u) "},
        {FieldKind::Byte, 41, "%sFlags = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

void PrintFrame()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 1, "%sBase Frame Displayed = %4xh (%5u) "},
        {FieldKind::SignedWord, 2, "%sBase Height = %u "},
        {FieldKind::Byte, 0, "%sFrames Displayed = %4xh (%5u) "},
    };
    static const StyleField ENTITY_FLAGS[] = {
        {FieldKind::Dword, 4, "%sBase Entity Flags = %4xh (%5u) "},
        {FieldKind::Dword, 8, "%sFrame Entity Flags = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
    // Only byte 4, the low byte of the first flags dword, is tested: 0x00000100 is printed,
    // 0x00000001 is not.
    if (g_opData[4] == 0)
        PrintFields(g_opData, ENTITY_FLAGS);
}

void PrintGrid()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sType = %4xh (%5u) "},
        {FieldKind::Byte, 4, "%sMajor Grid Flags = %4xh (%5u) "},
        {FieldKind::Byte, 5, "%sMinor Grid Flags = %4xh (%5u) "},
        {FieldKind::Byte, 6, "%sMajor Tick Flags = %4xh (%5u) "},
        {FieldKind::Byte, 7, "%sMinor Tick Flags = %4xh (%5u) "},
        {FieldKind::Color, 8, "%sMajor color = %02x %02x %02x %02x "},
        {FieldKind::Color, 12, "%sMinor color = %02x %02x %02x %02x "},
    };
    PrintFields(g_opData, FIELDS);
}

void PrintStyles()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sData/Org/Text Chart Type = %4xh (%5u) "},
        {FieldKind::Byte, 1, "%sStyle = %4xh (%5u) "},
        {FieldKind::SignedWord, 2, "%sTable/Surface Options = %4xh (%5u) "},
        {FieldKind::Byte, 4, "%sHi-Low Chart Style = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

void PrintSizes()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sBar/Line/Area Width = %4xh (%5u) "},
        {FieldKind::Byte, 1, "%sBar/Line/Area Depth = %4xh (%5u) "},
        {FieldKind::Byte, 2, "%sBar Overlap = %4xh (%5u) "},
        {FieldKind::Byte, 3, "%sLine Height = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

// Printed in steps so that the two points come between the flags at 0 and the shears at 56. A
// point is three doubles, the eye at bytes 8 to 31 and the up point at 32 to 55.
void PrintView()
{
    static const StyleField FLAGS[] = {{FieldKind::SignedWord, 0, "%sView Flags = %4xh (%5i) "}};
    static const StyleField SHEARS[] = {
        {FieldKind::SignedWord, 56, "%sX Shear = %4xh (%5u) "},
        {FieldKind::SignedWord, 58, "%sY Shear = %4xh (%5u) "},
    };
    PrintFields(g_opData, FLAGS);
    EmitGfxLine("%sEye Point X = %lg    Y = %lg    Z = %lg ", g_gfxIndent, DoubleAt(g_opData, 8),
                DoubleAt(g_opData, 16), DoubleAt(g_opData, 24));
    EmitGfxLine("%sUp Point X = %lg    Y = %lg    Z = %lg ", g_gfxIndent, DoubleAt(g_opData, 32),
                DoubleAt(g_opData, 40), DoubleAt(g_opData, 48));
    PrintFields(g_opData, SHEARS);
}

void PrintItem()
{
    static const StyleField FIELDS[] = {
        {FieldKind::SignedWord, 0, "%sSeries ROW = %4xh (%5u) "},
        {FieldKind::Byte, 4, "%sInfo Item Type = %4xh (%5u) "},
        {FieldKind::Byte, 5, "%sInfo Axis Type = %4xh (%5u) "},
        {FieldKind::Byte, 6, "%sInfo Bar Style = %4xh (%5u) "},
        {FieldKind::Byte, 7, "%sInfo Marker Type = %4xh (%5u) "},
        {FieldKind::Color, 8, "%sLine Color = %02x %02x %02x %02x "},
        {FieldKind::Byte, 12, "%sInfo Line Width = %4xh (%5u) "},
        {FieldKind::Byte, 13, "%sInfo Line Style = %4xh (%5u) "},
        {FieldKind::Byte, 14, "%sInfo Flags = %4xh (%5u) "},
        {FieldKind::Byte, 15, "%sInfo Marker Size = %4xh (%5u) "},
    };
    static const StyleField ENTITY_FLAGS[] = {{FieldKind::Dword, 16, "%sEntity Flags = %4xh (%5u) "}};
    PrintFields(g_opData, FIELDS);
    if (g_opData[16] == 0)
        PrintFields(g_opData, ENTITY_FLAGS);
}

void PrintColors()
{
    static const StyleField DATA_CHART_COLORS[] = {
        {FieldKind::Color, 40, "%sGrid Fill Color = %02x %02x %02x %02x "},
        {FieldKind::Color, 44, "%sGrid Line Color = %02x %02x %02x %02x "},
        {FieldKind::Color, 48, "%sSurface Outline Color = %02x %02x %02x %02x "},
    };
    // A data chart has ten numbered colors in bytes 0 to 39 and three named ones up to byte 51,
    // which fills the 52-byte layout. A text chart has eight, and an organizational chart prints
    // none.
    unsigned colors = g_chartType == CHART_DATA ? 10 : g_chartType == CHART_TEXT ? 8 : 0;
    for (unsigned i = 0; i < colors; ++i)
        PrintRowField(FieldKind::Color, 4 * i, "%sColor[%2u] = %02x %02x %02x %02x ", i);
    if (g_chartType == CHART_DATA)
        PrintFields(g_opData, DATA_CHART_COLORS);
}

void PrintPie()
{
    static const StyleField FIELDS[] = {
        {FieldKind::SignedWord, 0, "%sPie Column = %4xh (%5i) "},
        {FieldKind::SignedWord, 2, "%sInfo Angle = %4xh (%5i) "},
        {FieldKind::SignedWord, 4, "%sInfo vertical = %4xh (%5u) "},
        {FieldKind::Byte, 6, "%sInfo depth = %4xh (%5u) "},
        {FieldKind::Byte, 7, "%sInfo size = %4xh (%5u) "},
        {FieldKind::Byte, 8, "%sInfo Link Slice = %4xh (%5u) "},
        {FieldKind::Byte, 9, "%sInfo Flags = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
    // The distances fill bytes 10 to 33, the end of the 34-byte layout.
    for (unsigned i = 0; i < 24; ++i)
        PrintRowField(FieldKind::Byte, 10 + i, "%sInfo X Distance[%2u] = %4xh (%5u) ", i);
}

void PrintPieStyle()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sStyle Style = %4xh (%5u) "},
        {FieldKind::Byte, 1, "%sStyle Value = %4xh (%5u) "},
        {FieldKind::Byte, 2, "%sStyle Percentage = %4xh (%5u) "},
        {FieldKind::Byte, 3, "%sStyle Label Flag = %4xh (%5u) "},
        {FieldKind::Byte, 4, "%sStyle Pointer Flag = %4xh (%5u) "},
        {FieldKind::Byte, 5, "%sStyle Label Digits = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

// The word at 2 lies between the category byte and the packed attributes at 4; it is printed only
// for the categories that PrintAttributeCategory picks.
void PrintSubCategory()
{
    Indent(INDENT_PUSH);
    EmitGfxLine("%sSubCategory = %u", g_gfxIndent, WordAt(g_opData, 2));
    Indent(INDENT_POP);
}

void PrintAttributeCategory()
{
    static const char* const CATEGORY_LINES[] = {
        "%sCategory = BASE.", "%sCategory = FRAME.", "%sCategory = ITEM.",
        "%sCategory = CODES.", "%sCategory = BOX.",  "%sCategory = HIBOX.",
    };
    constexpr BYTE CODES = 3;
    constexpr BYTE BOX = 4;
    BYTE category = g_opData[0];
    // An unknown category prints nothing, and the test keeps the index inside the table.
    if (category >= sizeof CATEGORY_LINES / sizeof CATEGORY_LINES[0])
        return;
    EmitGfxLine(CATEGORY_LINES[category], g_gfxIndent);
    // CODES has a subcategory in data and text charts, BOX only in data charts.
    if ((category == CODES && (g_chartType == CHART_DATA || g_chartType == CHART_TEXT)) ||
        (category == BOX && g_chartType == CHART_DATA))
        PrintSubCategory();
}

void PrintAttributeMap()
{
    static const struct
    {
        WORD bit;
        const char* name;
    } MAP_NAMES[] = {
        {0x8000, "LINEENDJOIN"}, {0x4000, "PENSTYLE"},     {0x2000, "PENPATTERN"},
        {0x1000, "PENWIDTHS"},   {0x0800, "PENFCOLOR"},    {0x0400, "PENBCOLOR"},
        {0x0080, "BRUSHPATTERN"}, {0x0004, "BRUSHBCOLOR"}, {0x0008, "BRUSHFCOLORS"},
    };
    // The map is the first word of the unpacked attributes, so PrintAttribute has to unpack before
    // it calls here. 0xA000, for example, prints LINEENDJOIN and PENPATTERN.
    unsigned map = WordAt(g_attributes, 0);
    if (map == 0) {
        // An empty map is reported here, and PrintAttribute still prints the field values
        // afterwards.
        EmitStyleError("%sInvalid attribute map (map == 0).");
        return;
    }
    EmitGfxLine("%sAttribute MAP", g_gfxIndent);
    Indent(INDENT_PUSH);
    for (const auto& entry : MAP_NAMES) {
        if (map & entry.bit)
            EmitGfxLine("%s%s", g_gfxIndent, entry.name);
    }
    Indent(INDENT_POP);
}

void PrintAttribute()
{
    // Offsets refer to g_attributes, not to the op's body. The bytes at 40 and 44 appear twice, as
    // a dword and as four color bytes: 10 20 30 00 prints as 302010h and as 10 20 30 00.
    static const StyleField ATTRIBUTE_FIELDS[] = {
        {FieldKind::Byte, 4, "%sLine End1 = %4xh (%5u)"},
        {FieldKind::Byte, 5, "%sLine End2 = %4xh (%5u)"},
        {FieldKind::Byte, 6, "%sLine Join = %4xh (%5u)"},
        {FieldKind::Word, 8, "%sPen Style = %4xh (%5u) "},
        {FieldKind::Word, 10, "%sPen Pattern = %4xh (%5u) "},
        {FieldKind::Word, 12, "%sPen Horizontal Width = %4xh (%5u) "},
        {FieldKind::Word, 14, "%sPen Vertical Width = %4xh (%5u) "},
        {FieldKind::Color, 16, "%sPen Foreground Color = %02x %02x %02x %02x "},
        {FieldKind::Color, 20, "%sPen Background Color = %02x %02x %02x %02x "},
        {FieldKind::Word, 24, "%sBrush Pattern = %4xh (%5u) "},
        {FieldKind::Byte, 26, "%sGradient Type = %4xh (%5u) "},
        {FieldKind::Byte, 27, "%sGradient Flag = %4xh (%5u) "},
        {FieldKind::Fixed16, 28, "%sGradient Angle = %g "},
        {FieldKind::Word, 32, "%sGradient X Reference = %4xh (%5u) "},
        {FieldKind::Word, 34, "%sGradient Y Reference = %4xh (%5u) "},
        {FieldKind::Dword, 40, "%sGradient Color1 = %4xh (%5u) "},
        {FieldKind::Dword, 44, "%sGradient Color2 = %4xh (%5u) "},
        {FieldKind::Word, 36, "%sGradient Steps = %4xh (%5u) "},
        {FieldKind::Color, 40, "%sGradient Color 1 = %02x %02x %02x %02x "},
        {FieldKind::Color, 44, "%sGradient Color 2 = %02x %02x %02x %02x "},
        {FieldKind::Color, 48, "%sBrush Background Color = %02x %02x %02x %02x "},
    };
    // Whatever the unpacker leaves unwritten then prints as 0 and not as the previous op's value.
    std::memset(g_attributes, 0, sizeof g_attributes);
    // Only 1.0 counts as revision 1, so 1.1 passes FALSE. A REVISION op affects only the ATTRIBUTE
    // ops that come after it.
    BOOL revision1 = g_revisionMajor == 1 && g_revisionMinor == 0;
    // The packed attributes begin at body byte 4, behind the category and subcategory.
    g_attributeUnpacker(g_opData + 4, g_attributes, revision1);
    PrintAttributeCategory();
    PrintAttributeMap();
    EmitGfxLine("%sAttributes", g_gfxIndent);
    Indent(INDENT_PUSH);
    PrintFields(g_attributes, ATTRIBUTE_FIELDS);
    Indent(INDENT_POP);
}

// The chart type decides how the body is read: byte 2 is printed as a border style only outside
// data charts, and the flags at 8 only in them. A chart type other than the three prints nothing.
void PrintBoxDef()
{
    static const StyleField DATA_CHART[] = {
        {FieldKind::Byte, 0, "%sBox Type = %4xh (%5u) "},
        {FieldKind::Byte, 1, "%sBox Style = %4xh (%5u) "},
        {FieldKind::Color, 4, "%sBorder Color = %02x %02x %02x %02x "},
        {FieldKind::Byte, 8, "%sBox Flags = %4xh (%5u) "},
    };
    static const StyleField TEXT_OR_ORG_CHART[] = {
        {FieldKind::Byte, 1, "%sBox Style = %4xh (%5u) "},
        {FieldKind::Byte, 2, "%sBorder Style = %4xh (%5u) "},
        {FieldKind::Color, 4, "%sBorder Color = %02x %02x %02x %02x "},
    };
    if (g_chartType == CHART_DATA)
        PrintFields(g_opData, DATA_CHART);
    else if (g_chartType == CHART_TEXT || g_chartType == CHART_ORGANIZATIONAL)
        PrintFields(g_opData, TEXT_OR_ORG_CHART);
}

// Prints the type, then the font only when the chart type is one of the three and, in a data
// chart, the point size word at 32 is not 0.
void PrintCodes()
{
    static const StyleField TYPE[] = {{FieldKind::Byte, 0, "%sType = %4xh (%5u) "}};
    static const StyleField FONT_FIELDS[] = {
        {FieldKind::Word, 8, "%sFont Cell Height = %4xh (%5u) "},
        {FieldKind::Word, 10, "%sFont Optimal Width = %4xh (%5u) "},
        {FieldKind::Word, 12, "%sFont Cap Height = %4xh (%5u) "},
        {FieldKind::Word, 14, "%sFont X Height = %4xh (%5u) "},
        {FieldKind::Word, 16, "%sFont Descender Height = %4xh (%5u) "},
        {FieldKind::Word, 18, "%sFont Italic Adjustment = %4xh (%5i) "},
        {FieldKind::Byte, 20, "%sFont Typeface Descriptor [0] = %4xh (%5u) "},
        {FieldKind::Byte, 21, "%sFont Typeface Descriptor [1] = %4xh (%5u) "},
        {FieldKind::Byte, 22, "%sFont Typeface Descriptor [2] = %4xh (%5u) "},
        {FieldKind::Byte, 23, "%sFont Typeface Flags (LX 5.0) = %4xh (%5u) "},
        {FieldKind::Byte, 24, "%sFont Typeface Hash = %4xh (%5u) "},
        {FieldKind::Byte, 25, "%sFont Quality = %4xh (%5u) "},
        {FieldKind::Word, 26, "%sFont Hash = %4xh (%5i) "},
        {FieldKind::Dword, 28, "%sFont Character set Completeness Flags = %Xh (%u) "},
        {FieldKind::Word, 32, "%sFont Point Size (LX 5.1, 3600ths) = %4xh (%5u) "},
        {FieldKind::Byte, 34, "%sFont Typeface Definition Flags (LX 5.1) = %4xh (%5u) "},
        {FieldKind::Dword, 36, "%sEntity Flags = %4xh (%5u) "},
    };
    // The low 7 bits of a data chart's text attributes are not attributes.
    constexpr unsigned DATA_CHART_ATTRIBUTE_MASK = ~0x7Fu;
    PrintFields(g_opData, TYPE);
    Indent(INDENT_PUSH);
    unsigned attributes = DwordAt(g_opData, 4);
    bool fontShown = true;
    if (g_chartType == CHART_DATA) {
        if (WordAt(g_opData, 32) == 0) {
            EmitStyleError("%sPoint Size = 0...encountered.");
            fontShown = false;
        }
        // A value of 0x1FF, for example, prints as 0x180.
        attributes &= DATA_CHART_ATTRIBUTE_MASK;
    } else if (g_chartType != CHART_TEXT && g_chartType != CHART_ORGANIZATIONAL) {
        fontShown = false;
    }
    if (fontShown) {
        EmitGfxLine("%sText Attributes = %4xh (%5u) ", g_gfxIndent, attributes, attributes);
        PrintFields(g_opData, FONT_FIELDS);
    }
    Indent(INDENT_POP);
}

const char* LegendPositionName(unsigned horizontal, unsigned vertical)
{
    static const char* const NAMES[3][3] = {
        {"LGND_TOP_LEFT", "LGND_MIDDLE_LEFT", "LGND_BOTTOM_LEFT"},
        {"LGND_TOP_CENTER", nullptr, "LGND_BOTTOM_CENTER"},
        {"LGND_TOP_RIGHT", "LGND_MIDDLE_RIGHT", "LGND_BOTTOM_RIGHT"},
    };
    // The horizontal position is the first index: 2 and 0 give LGND_TOP_RIGHT. The center has no
    // name, so 1 and 1 give LGND_UNKNOWN, as does a position of 3 or more.
    const char* name = horizontal < 3 && vertical < 3 ? NAMES[horizontal][vertical] : nullptr;
    return name != nullptr ? name : "LGND_UNKNOWN";
}

void PrintPositions()
{
    constexpr BYTE LEGEND = 6;
    static const StyleField TYPE[] = {{FieldKind::Byte, 0, "%sType = %4xh (%5u) "}};
    static const StyleField LEGEND_FLAGS[] = {{FieldKind::Byte, 3, "%sFlags = %4xh (%5u) "}};
    static const StyleField PLACE[] = {
        {FieldKind::Byte, 1, "%sHorizontal Position = %4xh (%5u) "},
        {FieldKind::Byte, 2, "%sVertical Position = %4xh (%5u) "},
        {FieldKind::Byte, 3, "%sFlags = %4xh (%5u) "},
    };
    PrintFields(g_opData, TYPE);
    Indent(INDENT_PUSH);
    // A legend prints its two position bytes as one name; other types print them as numbers.
    if (g_opData[0] == LEGEND) {
        PrintFields(g_opData, LEGEND_FLAGS);
        EmitGfxLine("%sLegend Position = %s ", g_gfxIndent, LegendPositionName(g_opData[1], g_opData[2]));
    } else {
        PrintFields(g_opData, PLACE);
    }
    Indent(INDENT_POP);
}

void PrintOrgView()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sOrientation = %4xh (%5u) "},
        {FieldKind::Byte, 1, "%sDisplay Flags = %4xh (%5u) "},
        {FieldKind::Byte, 2, "%sDisplay Levels = %4xh (%5u) "},
        {FieldKind::Byte, 3, "%sTop Arrangement = %4xh (%5u) "},
        {FieldKind::Byte, 4, "%sMiddle Arrangement = %4xh (%5u) "},
        {FieldKind::Byte, 5, "%sBottom Arrangement = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

void PrintOrgTextBox()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sJustification = %4xh (%5u) "},
        {FieldKind::Byte, 1, "%sVertical Alignment = %4xh (%5u) "},
        {FieldKind::Byte, 2, "%sWidth = %4xh (%5u) "},
        {FieldKind::Byte, 3, "%sHeight = %4xh (%5u) "},
        {FieldKind::Byte, 4, "%sDisplay Boxes Flags = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

// Byte 0 is not printed. The color is shown as one dword, low byte first, where the Color kind
// would show four separate bytes.
void PrintConnectors()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 1, "%sStyle = %4xh (%5u) "},
        {FieldKind::Byte, 2, "%sLine Style= %4xh (%5u) "},
        {FieldKind::Byte, 3, "%sFlags = %4xh (%5u) "},
        {FieldKind::Dword, 4, "%sColor= %Xh (%u) "},
    };
    PrintFields(g_opData, FIELDS);
}

void PrintTextHiBox()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sType = %4xh (%5u) "},
        {FieldKind::Byte, 1, "%sPosition = %4xh (%5u) "},
        {FieldKind::Byte, 2, "%sFlags = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

void PrintParagraphDef()
{
    static const StyleField FLAGS[] = {{FieldKind::Byte, 0, "%sFlags = %4xh (%5u) "}};
    static const StyleField TRAILER[] = {
        {FieldKind::Byte, 42, "%sAttach Flags = %4xh (%5u) "},
        {FieldKind::Byte, 43, "%sOutline Flags = %4xh (%5u) "},
    };
    static const char* const DEFINITION_FORMATS[] = {
        "%sDefinition[%2u][0] = %4xh (%5u) ",
        "%sDefinition[%2u][1] = %4xh (%5u) ",
        "%sDefinition[%2u][2] = %4xh (%5u) ",
    };
    PrintFields(g_opData, FLAGS);
    // Eight levels, with a word each from byte 2 and three bytes each from byte 18. Level 2 has
    // its number at 6 and its parts at 24, 25 and 26; level 7 ends at 41, just before the trailer.
    for (unsigned level = 0; level < 8; ++level) {
        PrintRowField(FieldKind::Word, 2 + 2 * level, "%sLevel Number[%2u] = %4xh (%5u) ", level);
        for (unsigned part = 0; part < 3; ++part)
            PrintRowField(FieldKind::Byte, 18 + 3 * level + part, DEFINITION_FORMATS[part], level);
    }
    PrintFields(g_opData, TRAILER);
}

void PrintJustification()
{
    static const StyleField FLAGS[] = {{FieldKind::Byte, 0, "%sFlags = %4xh (%5u) "}};
    PrintFields(g_opData, FLAGS);
    // Bytes 1 to 6, which together with the flags make up the 7-byte layout.
    for (unsigned i = 0; i < 6; ++i)
        PrintRowField(FieldKind::Byte, 1 + i, "%sType[%2u] = %4xh (%5u) ", i);
}

// The interval keeps its sign when widened, so a stored 0xFFFF prints as ffffffffh.
void PrintXAxisLabels()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sFlags = %4xh (%5u) "},
        {FieldKind::SignedWord, 2, "%sInterval = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

void PrintRevision()
{
    // Kept beyond this op, because PrintAttribute hands the unpacker a flag worked out from both
    // numbers.
    g_revisionMajor = g_opData[0];
    g_revisionMinor = g_opData[1];
    EmitGfxLine("%sStyle Revision = %u.%u", g_gfxIndent, g_revisionMajor, g_revisionMinor);
}

// The index at 6 prints as 0, because CopyFontCodes60 leaves those two bytes out of the cleared
// buffer.
void PrintFontCodes60()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sType = %4xh (%5u) "},
        {FieldKind::Word, 4, "%sText Codes = %4xh (%5u) "},
        {FieldKind::Word, 2, "%sEFlags = %4xh (%5u) "},
        {FieldKind::Word, 6, "%sIndex (NOT SUPPORTED) = %4xh (%5u) "},
        {FieldKind::Word, 8, "%sFont Size = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

void PrintTextParDef60()
{
    static const StyleField FIELDS[] = {
        {FieldKind::Byte, 0, "%sFlag = %4xh (%5u) "},
        // The numbering definition's first word stands for it.
        {FieldKind::Word, 2, "%sPar Num Def = %4xh (%5u) "},
    };
    PrintFields(g_opData, FIELDS);
}

// Ops whose fields take whatever length they are given.
constexpr WORD WHOLE_BODY = STYLE_OP_DATA_SIZE;

struct StyleOp
{
    const char* name;  // nullptr: a number without a layout
    // The most bytes CopyOpBody copies for this op. It should reach the last field that print
    // reads and must not exceed STYLE_OP_DATA_SIZE, or the copy would overrun g_opData.
    WORD layoutSize;
    void (*print)();
};

// The position of a row is its op number, so rows cannot be reordered or dropped. The two null
// rows hold 25 and 26 open so that the last one stays at 27.
const StyleOp STYLE_OPS[] = {
    {"START", 1, PrintStart},
    {"ATTRIBUTE OLD", WHOLE_BODY, PrintAttributeOld},
    {"AXIS", 48, PrintAxis},
    {"FRAME", 12, PrintFrame},
    {"GRID", 16, PrintGrid},
    {"STYLES", 6, PrintStyles},
    {"SIZES", 4, PrintSizes},
    {"VIEW", 64, PrintView},
    {"ITEM", 20, PrintItem},
    {"COLORS", 52, PrintColors},
    {"PIE", 34, PrintPie},
    {"PIE STYLE", 6, PrintPieStyle},
    {"ATTRIBUTE", WHOLE_BODY, PrintAttribute},
    {"BOX DEF", 12, PrintBoxDef},
    {"CODES", 40, PrintCodes},
    {"POSITIONS", 4, PrintPositions},
    {"ORG VIEW", 6, PrintOrgView},
    {"ORG TEXT BOX", 5, PrintOrgTextBox},
    {"CONNECTORS", 8, PrintConnectors},
    {"TEXT HIBOX", 3, PrintTextHiBox},
    {"PARAGRAPH DEF", 44, PrintParagraphDef},
    {"JUSTIFICATION", 7, PrintJustification},
    {"X AXIS LABELS", 4, PrintXAxisLabels},
    {"REVISION", 2, PrintRevision},
    {"6.0 FONT CODES", FONT_CODES_HEADER, PrintFontCodes60},
    {nullptr, 0, nullptr},
    {nullptr, 0, nullptr},
    {"6.0 TEXT PAR DEF", WHOLE_BODY, PrintTextParDef60},
};
constexpr size_t STYLE_OP_COUNT = sizeof STYLE_OPS / sizeof STYLE_OPS[0];

// Numbers past the table and null rows both yield nullptr; callers then use the name UNKNOWN, copy
// nothing and still pass over the body.
const StyleOp* FindStyleOp(BYTE op)
{
    return op < STYLE_OP_COUNT && STYLE_OPS[op].name != nullptr ? &STYLE_OPS[op] : nullptr;
}

void PrintNameLine(BYTE op, size_t length)
{
    EmitGfxLine("%sStyle OpCode Name = %s, Number = %xh (%u), Length = %xh (%u)", g_gfxIndent, StyleOpName(op), op,
                op, static_cast<unsigned>(length), static_cast<unsigned>(length));
}

// The op's body as far as its layout reaches; the position after the body.
size_t CopyOpBody(BYTE op, size_t at, size_t length)
{
    PrintNameLine(op, length);
    const StyleOp* known = FindStyleOp(op);
    size_t count = known != nullptr ? known->layoutSize : 0;
    // A short body limits the copy, and a long one is cut at the layout. AXIS with length 60
    // copies 48 bytes, and the return value still moves on by 60.
    if (count > length)
        count = length;
    for (size_t i = 0; i < count; ++i)
        g_opData[i] = static_cast<BYTE>(StreamByte(at + i));
    return at + length;
}

// A 34-byte header whose count says how many bytes follow it; a header that
// disagrees with the length is reported and passed over.
size_t CopyFontCodes60(size_t at, size_t length)
{
    unsigned count = StreamWord(at + FONT_CODES_COUNT_AT);
    // The length test comes first because the subtraction would wrap for a length under 34. A
    // length of 50 needs a count of 16.
    if (length < FONT_CODES_HEADER || count != length - FONT_CODES_HEADER) {
        FormatGfxLine("%s!! BAD !!Style OpCode Name = %s,%s    Number = %xh (%u), Length = %xh (%u)", g_gfxIndent,
                      StyleOpName(OP_FONT_CODES_60), g_gfxIndent, OP_FONT_CODES_60, OP_FONT_CODES_60,
                      static_cast<unsigned>(length), static_cast<unsigned>(length));
        EmitErrorLine(g_hGfxList, g_gfxLine);
        // Nothing has been copied at this point, so the fields printed for this op are zeros.
        return at + length;
    }
    PrintNameLine(OP_FONT_CODES_60, count + FONT_CODES_HEADER);
    // Single offsets rather than a range: bytes 1, 6 and 7 stay 0, and the counted bytes behind
    // the header are passed over undecoded.
    static const size_t COPIED[] = {0, 2, 3, 4, 5, 8, 9};
    for (size_t offset : COPIED)
        g_opData[offset] = static_cast<BYTE>(StreamByte(at + offset));
    return at + FONT_CODES_HEADER + count;
}

// Runs for known and unknown ops alike, one level deeper than the name line; the body must already
// be in g_opData.
void PrintOpFields(BYTE op)
{
    Indent(INDENT_PUSH);
    if (const StyleOp* known = FindStyleOp(op))
        known->print();
    else
        EmitGfxLine("%s!!  STYLE CODE UNKNOWN !! %4xh (%5u) ", g_gfxIndent, op, op);
    Indent(INDENT_POP);
}
}

// Returns constant text that the caller must not free; a number without a layout gets UNKNOWN too.
const char* StyleOpName(BYTE op)
{
    const StyleOp* known = FindStyleOp(op);
    return known != nullptr ? known->name : "UNKNOWN";
}

void WalkStyleOps(const BYTE* stream, size_t size)
{
    g_stream = stream;
    g_streamSize = size;
    // The state of a walk starts fresh, so a revision or an early end in one stream does not carry
    // over to the next.
    g_revisionMajor = 1;
    g_revisionMinor = 0;
    g_walkEnded = false;
    size_t at = 0;
    // Each pass takes at least the two bytes of number and length, so the loop ends even if the
    // lengths are 0. A length past the end moves the position beyond size, which ends it as well.
    while (at < size && !g_walkEnded) {
        BYTE op = static_cast<BYTE>(StreamByte(at++));
        size_t length = StreamByte(at++);
        // Bytes 1B FF 2C 01 are op 27 with length 0x012C, or 300. For the other ops 0xFF is an
        // ordinary length of 255.
        if ((op == OP_FONT_CODES_60 || op == OP_TEXT_PAR_DEF_60) && length == LONG_LENGTH) {
            length = StreamWord(at);
            at += 2;
        }
        // Fields past a short body read 0, never an earlier op's bytes.
        std::memset(g_opData, 0, sizeof g_opData);
        // The copy returns where the next op starts, worked out from the length alone, so a print
        // function cannot put the walk out of step.
        at = op == OP_FONT_CODES_60 ? CopyFontCodes60(at, length) : CopyOpBody(op, at, length);
        PrintOpFields(op);
    }
}
