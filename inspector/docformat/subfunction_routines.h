#pragma once
// What the subfunction dumpers share: the function being dumped, the routines
// that show its rest, and the dumpers themselves (reached by table).
#include "decoder_types.h"

struct DumpedFunction
{
    const BYTE* bytes;  // the group byte
    WORD size;          // as the function states it
    DWORD limit;        // the bytes the cursor may read: the size, or fewer if fewer were read
};

extern DumpedFunction g_dumpFunction;

// The bytes between the cursor and the function's 3-byte tail, as hex.
void DumpDeletableRest();
// The whole function as hex lines.
void DumpFunctionHex();

typedef void (*SubfunctionDumper)();

void DumpWidowOrphan();
void DumpLinesToDisplay();
void DumpStyleHash();
void DumpStyleNoDeletable();
void DumpBoxData();
void DumpFormatterFlags();
void DumpDelayCodes();
