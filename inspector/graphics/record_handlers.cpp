/*
 * Ties each record type to the function that decodes its body. The record loop looks up the type
 * it has read and calls the entry without arguments, so a handler gets its input from the shared
 * reader state and reads its own record length.
 */
#include "record_handlers.h"

#include "bitmap_records.h"
#include "chart_style_record.h"
#include "colour_records.h"
#include "embedded_object_records.h"
#include "geometry_records.h"
#include "image_records.h"
#include "pen_brush_records.h"
#include "gfx_state.h"
#include "number_printers.h"
#include "record_framing.h"
#include "record_types.h"
#include "settings_records.h"
#include "text_polygon_records.h"

namespace {
// Until its decoder exists, a record shows its name and length, and its body
// as hex where hex dumps are on.
template <BYTE type>
void DumpUndecodedRecord()
{
    PrintRecordTitle(RecordTypeName(type));
    DWORD length = ReadRecordLength(ExpectedRecordLength(type));
    // The reader ends up past the body whether or not dumps are on, because HexDump skips the
    // bytes when it does not print them.
    HexDump(static_cast<long>(length));
}
}

// Position is the type number, so type 41 calls DumpPenStyle. An entry added or removed in the
// middle would shift all later types to the wrong handler, and a null entry makes the loop treat
// its type as unknown.
RecordHandler g_recordHandlers[RECORD_HANDLER_COUNT] = {
    nullptr,
    DumpStartRecord,
    DumpEndRecord,
    DumpFormSettings,
    DumpRulerSettings,
    DumpGridSettings,
    DumpLayer,
    DumpObjectLink,
    DumpPenStyleDefinition,
    DumpPatternDefinition,
    DumpComment,
    DumpColorTransfer,
    DumpColorPalette,
    DumpDPColorPalette,
    DumpBitmapData,
    DumpTextData,
    DumpChartStyle,
    DumpChartData,
    DumpObjectImage,
    DumpClipRegion,
    DumpClipPath,
    DumpPolyline,
    DumpPolyspline,
    DumpPolycurve,
    DumpRectangle,
    DumpArc,
    DumpCompoundPolygon,
    DumpBitmap,
    DumpTextLine,
    DumpTextBlock,
    DumpTextPath,
    DumpChart,
    DumpGroup,
    DumpObjectCapsule,
    DumpFontSettings,
    DumpNoOp,
    DumpNoOp,
    DumpPenForeColorRecord,
    DumpDPPenForeColorRecord,
    DumpPenBackColor,
    DumpDPPenBackColor,
    DumpPenStyle,
    DumpPenPattern,
    DumpPenSize,
    DumpDPPenSize,
    DumpLineCap,
    DumpLineJoin,
    DumpBrushGradient,
    DumpDPBrushGradient,
    DumpBrushForeColorRecord,
    DumpDPBrushForeColorRecord,
    DumpBrushBackColor,
    DumpDPBrushBackColor,
    DumpBrushPattern,
    DumpHorizontalLine,
    DumpVerticalLine,
    DumpPosterSettings,
    DumpImageState,
    DumpNoOp,
    DumpNoOp,
    DumpTextureDefinition,
    DumpBrushTexture,
    DumpTextureAlignment,
    DumpPenTexture,
};
