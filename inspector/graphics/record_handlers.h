#pragma once
// The record handlers, one per type: each reads its record's body after the
// loop has read the header. None takes arguments.
#include "platform/platform_types.h"

typedef void (*RecordHandler)();

constexpr int RECORD_HANDLER_COUNT = 64;

// Indexed by type; entry 0 is empty, and the types whose records are only
// passed over share DumpNoOp.
extern RecordHandler g_recordHandlers[RECORD_HANDLER_COUNT];
