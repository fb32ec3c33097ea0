#include "record_handlers.h"

#include "pen_brush_records.h"
#include "gfx_state.h"
#include "number_printers.h"
#include "record_framing.h"
#include "record_types.h"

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
    DumpUndecodedRecord<0x01>,
    DumpUndecodedRecord<0x02>,
    DumpUndecodedRecord<0x03>,
    DumpUndecodedRecord<0x04>,
    DumpUndecodedRecord<0x05>,
    DumpUndecodedRecord<0x06>,
    DumpUndecodedRecord<0x07>,
    DumpPenStyleDefinition,
    DumpPatternDefinition,
    DumpUndecodedRecord<0x0A>,
    DumpUndecodedRecord<0x0B>,
    DumpUndecodedRecord<0x0C>,
    DumpUndecodedRecord<0x0D>,
    DumpUndecodedRecord<0x0E>,
    DumpUndecodedRecord<0x0F>,
    DumpUndecodedRecord<0x10>,
    DumpUndecodedRecord<0x11>,
    DumpUndecodedRecord<0x12>,
    DumpUndecodedRecord<0x13>,
    DumpUndecodedRecord<0x14>,
    DumpUndecodedRecord<0x15>,
    DumpUndecodedRecord<0x16>,
    DumpUndecodedRecord<0x17>,
    DumpUndecodedRecord<0x18>,
    DumpUndecodedRecord<0x19>,
    DumpUndecodedRecord<0x1A>,
    DumpUndecodedRecord<0x1B>,
    DumpUndecodedRecord<0x1C>,
    DumpUndecodedRecord<0x1D>,
    DumpUndecodedRecord<0x1E>,
    DumpUndecodedRecord<0x1F>,
    DumpUndecodedRecord<0x20>,
    DumpUndecodedRecord<0x21>,
    DumpUndecodedRecord<0x22>,
    DumpUndecodedRecord<0x23>,
    DumpUndecodedRecord<0x24>,
    DumpUndecodedRecord<0x25>,
    DumpUndecodedRecord<0x26>,
    DumpUndecodedRecord<0x27>,
    DumpUndecodedRecord<0x28>,
    DumpPenStyle,
    DumpPenPattern,
    DumpPenSize,
    DumpDPPenSize,
    DumpLineCap,
    DumpLineJoin,
    DumpUndecodedRecord<0x2F>,
    DumpUndecodedRecord<0x30>,
    DumpUndecodedRecord<0x31>,
    DumpUndecodedRecord<0x32>,
    DumpUndecodedRecord<0x33>,
    DumpUndecodedRecord<0x34>,
    DumpBrushPattern,
    DumpUndecodedRecord<0x36>,
    DumpUndecodedRecord<0x37>,
    DumpUndecodedRecord<0x38>,
    DumpUndecodedRecord<0x39>,
    DumpUndecodedRecord<0x3A>,
    DumpUndecodedRecord<0x3B>,
    DumpTextureDefinition,
    DumpBrushTexture,
    DumpTextureAlignment,
    DumpPenTexture,
};
