#pragma once
// The record handlers, one per type: each reads its record's body after the
// loop has read the header. None takes arguments.
#include "inspector/seam/platform_types.h"

typedef void (*RecordHandler)();

constexpr int RECORD_HANDLER_COUNT = 64;

// Indexed by type; entry 0 is empty. A row holds its type's decoder, or the
// stand-in that names the record and passes over its body.
extern RecordHandler g_recordHandlers[RECORD_HANDLER_COUNT];
