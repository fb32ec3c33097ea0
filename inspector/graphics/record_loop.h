#pragma once
// The record loop: frames every record, hands it to its type's handler and
// passes over what no handler claims.
#include "inspector/docformat/decoder_types.h"

// From the reader's position to the end of the data, an End record, or one
// record when single is set. With single and DUMP_HEX, the raw header and a
// hex dump of the body instead. Always 1.
WORD DumpRecords(DWORD mask1, DWORD mask2, BOOL single, DumpMode mode);
// The nested stream of an Object Image record, up to the enclosing record's
// end (g_gfxRecordEnd). Streams nested too deep are shown as data. Always 1.
WORD DumpNestedRecords();
