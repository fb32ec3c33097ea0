#pragma once
// The record types of a graphics file: name and filter bits of each, and the
// body length its handler expects.
#include "filter_row.h"

constexpr int RECORD_TYPE_COUNT = 0x3F;
// Passed as the expected length when a record has no fixed length.
constexpr short ANY_RECORD_LENGTH = 256;

// Rows for types 0x01 to 0x3F in type order, then a row with an empty name.
// A name is "(0xNN) " and the type's name.
extern const FilterRow g_recordTypes[RECORD_TYPE_COUNT + 1];

// The type's name without its "(0xNN) " prefix; type must be 0x01 to 0x3F.
const char* RecordTypeName(BYTE type);
// The body length the type's handler expects, or ANY_RECORD_LENGTH.
short ExpectedRecordLength(BYTE type);
// Types 0x01-0x20 are mask2 bits 0-31, types 0x21-0x3F mask1 bits 0-30.
BOOL RecordTypeShown(BYTE type, DWORD mask1, DWORD mask2);
