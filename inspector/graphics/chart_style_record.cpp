/*
 * Prints a chart style record: header, area corners, style ID and the stream of style ops that
 * fills the rest. In verbose mode the stream is copied to g_styleStream and walked as ops;
 * otherwise the same bytes are only dumped in hex.
 */
#include "chart_style_record.h"

#include "characterization.h"
#include "corner_points.h"
#include "field_readers.h"
#include "fixed_point.h"
#include "geometry_points.h"
#include "gfx_lines.h"
#include "number_printers.h"
#include "read_ahead.h"
#include "record_framing.h"
#include "style_ops.h"

namespace {
const char* const STYLE_ID_NAMES[] = {"Version 1", "Version 2", "Version 3"};

// Up to STYLE_STREAM_SIZE bytes of the stream into g_styleStream, the rest
// passed over so that the record ends at its length; the number stored.
size_t ReadStyleStream(long rest)
{
    size_t stored = 0;
    while (stored < STYLE_STREAM_SIZE && static_cast<long>(stored) < rest) {
        BYTE c = ReadByte();
        // Tested before the byte is stored, so a read that ran into the end of the data is not
        // counted.
        if (g_gfxEndOfData)
            return stored;
        g_styleStream[stored++] = c;
    }
    SkipBytes(rest - static_cast<long>(stored));
    return stored;
}
}

void DumpChartStyle()
{
    DWORD length = BeginRecordBody("Chart Style");
    // Noted before the first body field, so that g_gfxPos - start is the size of the fixed part.
    // With a length of 60 and 25 bytes read, 35 remain for the stream.
    DWORD start = g_gfxPos;
    Indent(INDENT_PUSH);
    ReadCharacterization();
    TransformedPoint lowerLeft = ReadTransformedPoint();
    TransformedPoint upperRight = ReadTransformedPoint();
    BYTE styleId = ReadByte();
    // The fixed part may claim more than the record holds: then no stream.
    long rest = static_cast<long>(length) - static_cast<long>(g_gfxPos - start);
    if (rest < 0)
        rest = 0;
    if (!g_gfxVerbose) {
        HexDump(rest);
        Indent(INDENT_POP);
        return;
    }
    if (!IsIdentityMatrix()) {
        EmitGfxLine("%s             Before Transformation         After Transformation", g_gfxIndent);
        EmitGfxLine("%s            -----------------------       ----------------------", g_gfxIndent);
    }
    static const char* const CORNERS[4] = {"LLeft X: ", "LLeft Y: ", "URight X:", "URight Y:"};
    PrintCorners(lowerLeft, upperRight, CORNERS);
    EmitTreeLine(g_hGfxList, "");
    EmitGfxLine("%sChart Style ID = ", g_gfxIndent);
    EmitTreeLine(g_hGfxList, styleId >= 1 && styleId <= 3 ? STYLE_ID_NAMES[styleId - 1] : "Unknown");
    size_t stored = ReadStyleStream(rest);
    Indent(INDENT_PUSH);
    // Only the stored bytes are passed on, as the buffer is not cleared between records.
    WalkStyleOps(g_styleStream, stored);
    Indent(INDENT_POP);
    Indent(INDENT_POP);
}
