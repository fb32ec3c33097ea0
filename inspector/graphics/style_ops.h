#pragma once
// The style op stream of a Chart Style record: each op named, copied into
// its layout and its fields printed; several ops read differently for data,
// text and organizational charts (g_chartType).
#include "platform/platform_types.h"

#include <cstddef>

constexpr size_t STYLE_OP_DATA_SIZE = 362;
constexpr size_t STYLE_ATTRIBUTES_SIZE = 52;

// Walks the first size bytes of stream; bytes past them read as 0.
void WalkStyleOps(const BYTE* stream, size_t size);

// The op's name, "UNKNOWN" for a number without a layout.
const char* StyleOpName(BYTE op);

// What the ATTRIBUTE op hands its packed attributes to (UnpackLXG2).
typedef void (*AttributeUnpacker)(const BYTE* packed, BYTE* attributes, BOOL revision1);
extern AttributeUnpacker g_attributeUnpacker;
