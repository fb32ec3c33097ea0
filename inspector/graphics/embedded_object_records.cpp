/*
 * Decodes the two record kinds for embedded objects and prints what they hold. DumpObjectCapsule
 * fills g_capsuleTable with the object descriptions and sets g_capsuleIndex to 0; DumpObjectImage
 * takes the item at that index and then moves the index on, so a capsule record has to come before
 * its images, and the images must follow in item order. The item's format decides whether the
 * image bytes go to DumpNestedRecords or to a hex dump. Fields are read whatever the verbosity;
 * only the printing depends on g_gfxTerse and g_gfxVerbose.
 */
#include "embedded_object_records.h"

#include "characterization.h"
#include "corner_points.h"
#include "field_readers.h"
#include "fixed_point.h"
#include "geometry_points.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "read_ahead.h"
#include "record_body.h"
#include "record_framing.h"
#include "record_loop.h"

namespace {
// By format; nullptr where the format has no name.
const char* const OBJECT_FORMAT_NAMES[] = {
    nullptr,
    "Lexaro 1.X Graphic",
    "Lexaro 2.0 Graphic",
    nullptr,
    nullptr,
    nullptr,
    "Microsoft Windows 3.0 Bitmap",
    "Computer Graphics Metafile",
    "Dr. Halo PIC",
    "AutoCad",
    "Encapsulated PostScript",
    "GEM Draw",
    "CompuServe Graphics Interchange",
    "Hewlett-Packard Graphics Language",
    "GEM Paint",
    "Lasergraphics Language",
    "Microsoft Windows Paint",
    "NeXT TIFF Format",
    "Microsoft Windows OLE 1.x",
    "PC Paintbrush",
    "Lotus 1-2-3 PIC",
    "Macintosh Quickdraw Picture",
    "Presentation Manager Metafile",
    "Macintosh MacPaint",
    "PC Paint Plus",
    "PostScript",
    "Scan Conversion Object Description",
    "Sun Raster Image",
    "TrueVision TGA",
    "Tagged Image File",
    "General Parametrics Enhanced NAPLPS",
    "Windows Metafile",
    "X Windows Bitmap",
    nullptr,
    "Microsoft Windows OLE 2.x",
};
// 35 entries, formats 0 to 34. An entry's position is its format number, so dropping a nullptr gap
// would rename every format after it.
constexpr BYTE OBJECT_FORMAT_COUNT = sizeof OBJECT_FORMAT_NAMES / sizeof OBJECT_FORMAT_NAMES[0];

// Only this exact format byte is decoded as a nested record stream.
constexpr BYTE NESTED_GRAPHIC_FORMAT = 2;
// The box length word in front of the object.
constexpr long BOX_LENGTH_BYTES = 2;
// 1.0 in 16.16: the box size counts both edges.
constexpr DWORD ONE_UNIT = 0x10000;

// A row with a line for either state of a bit, unlike the FlagLine of flag_lines.h, which covers
// the set state alone.
struct FlagLine
{
    BYTE bit;
    const char* whenSet;
    const char* whenClear;  // nullptr: no line
};

const FlagLine OBJECT_FLAG_LINES[] = {
    {0x80, "%sObject is a vectored image", "%sObject is a bitmap image"},
    {0x40, "%sObject is a gray scale image", "%sObject is a color image"},
    {0x20, "%sObject is for graphic editing applications only", nullptr},
    {0x10, "%sObject is for graphic rendering applications only", nullptr},
    {0x08, "%sObject is for printing only", nullptr},
    {0x04, "%sObject is external", "%sObject is internal"},
};

// Format, spare, flags and depth bytes, then two resolution words.
constexpr long CAPSULE_ITEM_BYTES = 8;

// The order of the reads is the file layout. They take 8 bytes in all, which must stay equal to
// CAPSULE_ITEM_BYTES, the size the loop in DumpObjectCapsule tests before each call.
CapsuleItem ReadCapsuleItem()
{
    CapsuleItem item;
    item.format = ReadByte();
    item.spare = ReadByte();
    item.flags = ReadByte();
    item.bitsPerPixel = ReadByte();
    item.horizontalResolution = ReadWord();
    item.verticalResolution = ReadWord();
    return item;
}

void PrintItemDescription(const CapsuleItem& item)
{
    // Flags 0x84 give three lines: vectored image (0x80 set), color image (0x40 clear) and
    // external (0x04 set). The other three bits are clear and have no line for that state.
    for (const FlagLine& line : OBJECT_FLAG_LINES) {
        const char* format = item.flags & line.bit ? line.whenSet : line.whenClear;
        if (format != nullptr)
            EmitGfxLine(format, g_gfxIndent);
    }
    EmitGfxLine("%sObject Image Bits Per Pixel = %u", g_gfxIndent, item.bitsPerPixel);
    EmitGfxLine("%sObject Image Horizontal Resolution = %4xh (%5u)", g_gfxIndent, item.horizontalResolution,
                item.horizontalResolution);
    EmitGfxLine("%sObject Image Vertical Resolution = %4xh (%5u)", g_gfxIndent, item.verticalResolution,
                item.verticalResolution);
}

// Reads four 16.16 edges, 16 bytes, in the order left, bottom, right, top; the printed order
// differs.
void DumpPostscriptBox()
{
    DWORD left = ReadDword();
    DWORD bottom = ReadDword();
    DWORD right = ReadDword();
    DWORD top = ReadDword();
    // The edges are already read here, so the reader stands behind the box in a quiet run too.
    if (!g_gfxVerbose)
        return;
    PrintRecordTitle("Postscript Box");
    Indent(INDENT_PUSH);
    PrintFixedSigned("Left Edge (X)   =", left, " ");
    PrintFixedSigned("Right Edge (X)  =", right, " ");
    PrintFixedSigned("Bottom Edge (Y) =", bottom, " ");
    PrintFixedSigned("Top Edge (Y)    =", top, " ");
    Indent(INDENT_POP);
    PrintRecordTitle("Postscript Box Size");
    Indent(INDENT_PUSH);
    // Edges 1.0 and 3.0 give 0x30000 - 0x10000 + 0x10000 = 0x30000, a width of 3.0. The unsigned
    // arithmetic stays defined for edges in the wrong order and then wraps.
    PrintFixedUnsigned("Width (X)   =", right - left + ONE_UNIT, " ");
    PrintFixedUnsigned("Height (Y)  =", top - bottom + ONE_UNIT, " ");
    Indent(INDENT_POP);
}
}

const char* ObjectFormatName(BYTE format)
{
    // Format 0x82 becomes index 2 and gets the same name as format 2, though DumpObjectImage
    // decodes only the plain 2 as nested records.
    BYTE index = format & 0x7F;
    const char* name = index < OBJECT_FORMAT_COUNT ? OBJECT_FORMAT_NAMES[index] : nullptr;
    return name != nullptr ? name : "Unknown";
}

void DumpObjectCapsule()
{
    BeginRecordBody("Object Capsule");
    Indent(INDENT_PUSH);
    // Has to come before the corners: ReadTransformedPoint applies the matrix that belongs to this
    // header.
    ReadCharacterization();
    TransformedPoint lowerLeft = ReadTransformedPoint();
    TransformedPoint upperRight = ReadTransformedPoint();
    WORD count = ReadWord();
    // The table holds the items of the latest capsule record only.
    g_capsuleTable.clear();
    // Items the record or the data ends before are not items.
    for (unsigned i = 0; i < count && RecordHolds(CAPSULE_ITEM_BYTES); ++i) {
        CapsuleItem item = ReadCapsuleItem();
        // If the data ends inside an item, its remaining bytes have read as 0xFF, so the item is
        // dropped instead of stored.
        if (g_gfxEndOfData)
            break;
        g_capsuleTable.push_back(item);
    }
    // Stands outside the terse test, so the area is checked in every run.
    CheckTransformedRect(lowerLeft, upperRight, "Object Capsule Area");
    if (!g_gfxTerse) {
        PrintRecordTitle("Object Capsule Area");
        Indent(INDENT_PUSH);
        if (!IsIdentityMatrix()) {
            EmitGfxLine(" %s               Before XForm        After XForm ", g_gfxIndent);
            EmitGfxLine("%s              ------------------  ----------------- ", g_gfxIndent);
        }
        static const char* const CORNERS[4] = {"LLeft X: ", "LLeft Y: ", "URight X:", "URight Y:"};
        PrintCorners(lowerLeft, upperRight, CORNERS);
        Indent(INDENT_POP);
        if (g_gfxVerbose) {
            PrintRecordTitle("Object Capsule Area Size");
            Indent(INDENT_PUSH);
            // The capsule is sized where the transform takes it.
            PrintSize(lowerLeft.transformed.x, upperRight.transformed.x, lowerLeft.transformed.y,
                      upperRight.transformed.y);
            Indent(INDENT_POP);
        }
        // The count as the file gives it; the table may hold fewer items when the record ends
        // early.
        EmitGfxLine("%sNumber of Object Capsules = %u ", g_gfxIndent, count);
    }
    Indent(INDENT_POP);
    // The next image record starts again at the first item.
    g_capsuleIndex = 0;
}

void DumpObjectImage()
{
    DWORD length = BeginRecordBody("Object Image");
    Indent(INDENT_PUSH);
    // A copy: a nested capsule record replaces the table.
    bool described = g_capsuleIndex < g_capsuleTable.size();
    // Without an entry the item is all zeros, and described keeps it from being printed or used to
    // choose the decoding.
    CapsuleItem item = described ? g_capsuleTable[g_capsuleIndex] : CapsuleItem{};
    if (g_gfxVerbose) {
        // The index counts from 0, the printed number from 1.
        EmitGfxLine("%sObject Number = %u", g_gfxIndent, g_capsuleIndex + 1u);
        if (described)
            EmitGfxLine("%sObject Format = %u%s%s", g_gfxIndent, item.format, g_gfxIndent, ObjectFormatName(item.format));
    }
    if (!described) {
        FormatGfxLine("%sNo Object Capsule entry for this object.", g_gfxIndent);
        EmitErrorLine(g_hGfxList, g_gfxLine);
    }
    WORD boxLength = ReadWord();
    if (boxLength != 0)
        DumpPostscriptBox();
    if (described && g_gfxVerbose)
        PrintItemDescription(item);
    // The dump covers what is left behind the box and its length word: a length of 100 with a
    // 16-byte box leaves 100 - 16 - 2 = 82 bytes. An image without a capsule item is dumped this
    // way too.
    if (described && item.format == NESTED_GRAPHIC_FORMAT)
        DumpNestedRecords();
    else
        HexDump(static_cast<long>(length) - boxLength - BOX_LENGTH_BYTES);
    // Stops at 0xFFFF instead of wrapping to 0 and matching the first item again. A WORD count
    // allows at most 65535 items, so index 0xFFFF is never in the table.
    if (g_capsuleIndex < 0xFFFF)
        ++g_capsuleIndex;
    Indent(INDENT_POP);
}
