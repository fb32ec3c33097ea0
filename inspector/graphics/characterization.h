#pragma once
// The characterization header at the start of most drawable records: how the
// entity is drawn and which transform parts follow. Reading it builds
// g_currentMatrix for the record's coordinates.
#include "platform/platform_types.h"

// The flags word of the last header read (Arc tests its fill bit).
extern WORD g_charFlags;

// Reads and, unless terse, prints the header; the number of bytes read.
WORD ReadCharacterization();
