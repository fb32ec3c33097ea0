#pragma once
// Set by any finding that makes the open document corrupt; every corruption
// recount clears it first.
#include "decoder_types.h"

extern WORD g_documentCorrupt;
