/*
 * Decodes records about the image as a whole. A handler begins the record's body, reads its fields
 * in file order, and prints them only as far as the terse and verbose settings allow; the reads
 * happen in silent runs too, because later fields and records depend on the position they leave.
 * The start record matters beyond its own lines: it sets g_doublePrecision and g_imageExtents for
 * the records that follow.
 */
#include "image_records.h"

#include "field_readers.h"
#include "flag_lines.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "range_checks.h"
#include "read_ahead.h"
#include "record_body.h"
#include "record_codes.h"
#include "record_framing.h"
#include "text_stream.h"

#include <climits>

namespace {
struct Rect
{
    LONG x1, y1, x2, y2;
};

// Two corners in file order, read by the precision in g_doublePrecision, which must be set before
// the call.
Rect ReadRect()
{
    Rect r;
    r.x1 = static_cast<LONG>(ReadCoord(g_doublePrecision));
    r.y1 = static_cast<LONG>(ReadCoord(g_doublePrecision));
    r.x2 = static_cast<LONG>(ReadCoord(g_doublePrecision));
    r.y2 = static_cast<LONG>(ReadCoord(g_doublePrecision));
    return r;
}

void PrintExtents(const char* title, const char* sizeTitle, const Rect& r)
{
    PrintRecordTitle(title);
    Indent(INDENT_PUSH);
    // The first corner gives left and bottom, the second right and top; the printer takes both X
    // values before the Y values.
    PrintEdges(r.x1, r.x2, r.y1, r.y2);
    Indent(INDENT_POP);
    if (!g_gfxVerbose)
        return;
    PrintRecordTitle(sizeTitle);
    Indent(INDENT_PUSH);
    PrintSize(r.x1, r.x2, r.y1, r.y2);
    Indent(INDENT_POP);
}

void EmitPlainLine(const char* text)
{
    EmitTreeLine(g_hGfxList, text);
}

const FlagLine IMAGE_STATE_FLAG_LINES[] = {
    {0x00000001, "%sTransform all Bitmaps for Editing "},
    {0x00000002, "%sFormat Text before display "},
    {0x01000000, "%sThis file created by LXCORP Conversions "},
};

// A titled dump of what the file says is there, cut at the record's end.
void DumpTitled(const char* title, DWORD claimed, long count)
{
    // The claimed length decides about the title, count about the bytes: a field that claims data
    // the record no longer holds still gets its title.
    if (claimed == 0)
        return;
    PrintRecordTitle(title);
    HexDump(count);
}
}

void DumpStartRecord()
{
    BeginRecordBody("Start LXG Data");
    WORD horizontalDpi = ReadWord();
    WORD verticalDpi = ReadWord();
    BYTE precision = ReadByte();
    // Stored before the rectangles are read, since ReadRect and the number printers go by it; the
    // printers take a value other than 0 as double.
    g_doublePrecision = precision;
    Rect viewport = ReadRect();
    Rect image = ReadRect();
    g_imageExtents = {image.x1, image.y1, image.x2, image.y2};
    WORD nextObjectId = ReadWord();
    CheckRange(precision, 0, 1, "Data Precision");
    if (g_gfxTerse)
        return;
    Indent(INDENT_PUSH);
    PrintWordUnsigned("Horizontal DPI = ", horizontalDpi, " ");
    PrintWordUnsigned("Vertical DPI   = ", verticalDpi, " ");
    EmitGfxLine(precision != 0 ? "%sPositional Data is Double Precision " : "%sPositional Data is Single Precision ",
                g_gfxIndent);
    PrintExtents("ViewPort Extents", "Viewport Size", viewport);
    PrintExtents("Image Extents", "Image Size", image);
    EmitGfxLine("%sNext Available Object ID = %8lxh (%10lu) ", g_gfxIndent, static_cast<unsigned long>(nextObjectId),
                static_cast<unsigned long>(nextObjectId));
    Indent(INDENT_POP);
}

void DumpEndRecord()
{
    BeginRecordBody(RECORD_END, "End LXG Data");
}

void DumpLayer()
{
    BeginRecordBody("Layer");
    unsigned major = ReadByte();
    unsigned minor = ReadByte();
    WORD flags = ReadWord();
    WORD nameLength = ReadWord();
    if (!g_gfxTerse) {
        EmitGfxLine("    Major Layer ID = %u ", major);
        EmitGfxLine("    Minor Layer ID = %u ", minor);
        EmitPlainLine(flags & 0x0001 ? "    Layer is Active " : "    Layer is Inacitve ");
        EmitPlainLine(flags & 0x0002 ? "    Layer is Invisible " : "    Layer is Visible ");
        EmitPlainLine(flags & 0x0004 ? "    Layer Editing is Disabled " : "    Layer Editing is Enabled ");
    }
    // The length counts two-byte units: 5 gives 10 bytes. Even 65535 gives 131070, which fits a
    // long, before the clamp to the record.
    long nameBytes = ClampToRecord(2L * nameLength);
    // Either way the position moves past the name, as HexDump skips the bytes when hex dumps are
    // off.
    if (g_gfxVerbose)
        DumpTitled("Layer Name", nameLength, nameBytes);
    else
        SkipBytes(nameBytes);
}

void DumpObjectLink()
{
    BeginRecordBody("Object Link");
    unsigned packetId = ReadWord();
    if (!g_gfxTerse)
        EmitGfxLine("    Packet ID of Prefix Filename Packet = %u ", packetId);
}

void DumpComment()
{
    BeginRecordBody("Comment");
    Indent(INDENT_PUSH);
    DWORD tagLength = ReadDword();
    // A tag longer than the record leaves no comment; neither part reaches
    // past the record's end.
    long body = RecordBytesLeft();
    // Compared as unsigned, so a huge length is not taken for a negative one. With 20 bytes left,
    // a tag of 8 leaves 12 for the comment, and a tag of 0xFFFFFFFF takes all 20 and leaves none.
    long tagBytes = tagLength < static_cast<DWORD>(body) ? static_cast<long>(tagLength) : body;
    long commentBytes = body - tagBytes;
    if (!g_gfxTerse)
        EmitGfxLine("%sTag Length = %lxh (%lu) ", g_gfxIndent, static_cast<unsigned long>(tagLength),
                    static_cast<unsigned long>(tagLength));
    if (g_gfxVerbose) {
        DumpTitled("Tag", tagLength, tagBytes);
        EmitGfxLine("%sComment Length = %lxh (%lu) ", g_gfxIndent, static_cast<unsigned long>(commentBytes),
                    static_cast<unsigned long>(commentBytes));
        DumpTitled("Comment", static_cast<DWORD>(commentBytes), commentBytes);
    } else {
        SkipBytes(tagBytes);
        SkipBytes(commentBytes);
    }
    Indent(INDENT_POP);
}

void DumpTextData()
{
    DWORD length = BeginRecordBody("Text Data");
    // Kept before decoding, so the seek below reaches this record's end whatever the text decoder
    // does to the global.
    DWORD end = g_gfxRecordEnd;
    int remaining = length > static_cast<DWORD>(INT_MAX) ? INT_MAX : static_cast<int>(length);
    DecodeTextStream(&remaining);
    // The read-ahead and g_gfxPos move together, wherever the decoder stopped in the text.
    ReadAheadSeek(g_pGfxDoc, end, 0);
    g_gfxPos = end;
}

void DumpImageState()
{
    BeginRecordBody(RECORD_IMAGE_STATE, "Image State");
    unsigned format = ReadByte();
    DWORD flags = ReadDword();
    Indent(INDENT_PUSH);
    if (!g_gfxTerse) {
        EmitGfxLine("%sOriginal File Format = %4xh (%5u) ", g_gfxIndent, format, format);
        EmitGfxLine("%sImage State Flags = %8lxh (%9lu) ", g_gfxIndent, static_cast<unsigned long>(flags),
                    static_cast<unsigned long>(flags));
        if (g_gfxVerbose) {
            Indent(INDENT_PUSH);
            EmitFlagLines(IMAGE_STATE_FLAG_LINES, flags);
            Indent(INDENT_POP);
        }
    }
    Indent(INDENT_POP);
}

void DumpNoOp()
{
    BeginRecordBody("No-op");
    // The body is passed over so that the next record starts in the right place.
    SkipBytes(RecordBytesLeft());
}
