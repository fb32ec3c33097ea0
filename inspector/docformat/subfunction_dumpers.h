#pragma once
// The data of a variable-length function, field by field where a dumper knows
// its (group, subfunction), else as hex; written to g_hDetailList.
#include "decoder_types.h"

// function: the group byte; available: the bytes of the function that were
// really read (the cursor never reads past them).
void DispatchSubfunction(WORD group, WORD subfunction, const BYTE* function, DWORD available);
