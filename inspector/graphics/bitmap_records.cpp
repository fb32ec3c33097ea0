/*
 * Prints two kinds of bitmap record: where a bitmap is placed, and the pixel data itself. Both
 * read their fixed fields in stream order, check them and then print as much as the terse and
 * verbose settings allow. The placement record has to read its characterization first, because
 * that builds the matrix for the two corner points that follow. The fields are read in terse mode
 * too, since each read moves the shared stream position on.
 */
#include "bitmap_records.h"

#include "characterization.h"
#include "corner_points.h"
#include "field_readers.h"
#include "fixed_point.h"
#include "geometry_points.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "range_checks.h"
#include "record_framing.h"

namespace {
// By colour format from 1.
const char* const BITS_PER_PIXEL[] = {"1", "2", "4", "8", "16", "16", "16", "24", "32", "48", "64"};
// Eleven entries make formats 1 to 11 known. DumpBitmapData checks against the same range with a
// literal 11, so a longer table needs both changed.
constexpr BYTE COLOR_FORMAT_COUNT = sizeof BITS_PER_PIXEL / sizeof BITS_PER_PIXEL[0];

// Width, height, colour format and compression in front of the pixels.
constexpr long BITMAP_DATA_FIXED_BYTES = 6;
}

const char* BitsPerPixelText(BYTE colorFormat)
{
    // Format 1 takes entry 0 and format 11 takes entry 10, "64". The bounds test comes first, so 0
    // or 12 never indexes the table.
    return colorFormat >= 1 && colorFormat <= COLOR_FORMAT_COUNT ? BITS_PER_PIXEL[colorFormat - 1] : "??";
}

void DumpBitmap()
{
    BeginRecordBody("Bitmap");
    Indent(INDENT_PUSH);
    ReadCharacterization();
    TransformedPoint lowerLeft = ReadTransformedPoint();
    TransformedPoint upperRight = ReadTransformedPoint();
    WORD xResolution = ReadWord();
    WORD yResolution = ReadWord();
    // The check runs on the transformed corners and also in terse mode, while the size printed
    // below comes from the corners as read.
    CheckTransformedRect(lowerLeft, upperRight, "Bitmap Area");
    if (!g_gfxTerse) {
        PrintRecordTitle("Bitmap Area");
        Indent(INDENT_PUSH);
        if (!IsIdentityMatrix()) {
            EmitGfxLine("%sBefore Transformation                     After Transformation ", g_gfxIndent);
            EmitGfxLine("%s---------------------                     ---------------------- ", g_gfxIndent);
        }
        static const char* const CORNERS[4] = {"LLeft X:  =", "LLeft Y:  =", "URight X: =", "URight Y: ="};
        PrintCorners(lowerLeft, upperRight, CORNERS);
        Indent(INDENT_POP);
        if (g_gfxVerbose) {
            PrintRecordTitle("Bitmap Area Size");
            Indent(INDENT_PUSH);
            PrintReadSize(lowerLeft, upperRight);
            Indent(INDENT_POP);
        }
        PrintRecordTitle("Bitmap Resolution");
        Indent(INDENT_PUSH);
        EmitGfxLine("%sX Resolution = %4xh (%5u) ", g_gfxIndent, xResolution, xResolution);
        EmitGfxLine("%sY Resolution = %4xh (%5u) ", g_gfxIndent, yResolution, yResolution);
        Indent(INDENT_POP);
    }
    Indent(INDENT_POP);
}

void DumpBitmapData()
{
    DWORD length = BeginRecordBody("Bitmap Data");
    WORD width = ReadWord();
    WORD height = ReadWord();
    BYTE colorFormat = ReadByte();
    BYTE compression = ReadByte();
    CheckRange(colorFormat, 1, 11, "Color Format");
    CheckRange(compression, 0, 1, "Compression Format");
    Indent(INDENT_PUSH);
    if (!g_gfxTerse) {
        EmitGfxLine("%sBitmap Width in Pixels = %4xh (%5u) ", g_gfxIndent, width, width);
        EmitGfxLine("%sBitmap Height in Pixels = %4xh (%5u) ", g_gfxIndent, height, height);
        EmitGfxLine("%sSource Depth Format = %u;", g_gfxIndent, colorFormat);
        EmitGfxLine("%sBits per Pixel = %s ", g_gfxIndent, BitsPerPixelText(colorFormat));
        if (compression == 0)
            EmitGfxLine("%sBitmap Data is Uncompressed Raw Binary ", g_gfxIndent);
        else if (compression == 1)
            EmitGfxLine("%sBitmap Data is LXC Run-Length Encoded ", g_gfxIndent);
        else
            EmitGfxLine("%sBitmap Data Compression is Unknown:  Compression Format = %u ", g_gfxIndent, compression);
    }
    // The length includes the six bytes read above, so a record of 100 bytes leaves 94 to dump.
    HexDump(static_cast<long>(length) - BITMAP_DATA_FIXED_BYTES);
    Indent(INDENT_POP);
}
