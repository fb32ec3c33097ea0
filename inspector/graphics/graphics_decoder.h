#pragma once
// The doors into the graphics decoder, as the inspector's pages call them
// for an open graphics file with the read-ahead attached.
#include "read_ahead.h"
#include "record_types.h"

#include "inspector/docformat/decoder_types.h"

// What FindGraphicsRecordOffset gives for a record the file does not have.
constexpr DWORD GFX_NO_RECORD = 0xFFFFFFFF;

// One line per record, filtered by the masks; every line's item data is the
// offset of its record. FALSE when the file header is refused.
BOOL ListRecords(DocFile* doc, HWND list, DumpMode mode, DWORD mask1, DWORD mask2);
// The record at the offset in itemData's LINE_TARGET_MASK bits, decoded with
// the precision and extents the records before it set.
BOOL ShowRecordDetails(DocFile* doc, HWND list, DWORD itemData, DumpMode mode);
// Error lines only, each with its zero-based record number | LINE_ERROR.
BOOL CheckGraphicsCorruption(DocFile* doc, HWND list);
// The offset of the record that the corruption walk numbers so, for a jump
// from its error line; GFX_NO_RECORD when there is none.
DWORD FindGraphicsRecordOffset(DocFile* doc, DWORD recordNumber);
