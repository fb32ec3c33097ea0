#include "record_handlers.h"

#include "colour_records.h"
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
    HexDump(static_cast<long>(length));
}
}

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
    DumpUndecodedRecord<0x0E>,
    DumpTextData,
    DumpUndecodedRecord<0x10>,
    DumpChartData,
    DumpUndecodedRecord<0x12>,
    DumpUndecodedRecord<0x13>,
    DumpUndecodedRecord<0x14>,
    DumpUndecodedRecord<0x15>,
    DumpUndecodedRecord<0x16>,
    DumpUndecodedRecord<0x17>,
    DumpUndecodedRecord<0x18>,
    DumpUndecodedRecord<0x19>,
    DumpCompoundPolygon,
    DumpUndecodedRecord<0x1B>,
    DumpTextLine,
    DumpTextBlock,
    DumpTextPath,
    DumpUndecodedRecord<0x1F>,
    DumpUndecodedRecord<0x20>,
    DumpUndecodedRecord<0x21>,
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
    DumpUndecodedRecord<0x36>,
    DumpUndecodedRecord<0x37>,
    DumpPosterSettings,
    DumpImageState,
    DumpNoOp,
    DumpNoOp,
    DumpTextureDefinition,
    DumpBrushTexture,
    DumpTextureAlignment,
    DumpPenTexture,
};
