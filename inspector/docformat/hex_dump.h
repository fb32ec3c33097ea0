#pragma once
// Hex lines with an ASCII column, to a list (or the printer) or into a tree.
#include "decoder_types.h"
#include "../seam/output_seam.h"

// One line per 16 bytes; counts of 0 and of 0x8000 or more write nothing.
void DumpHexLines(WORD count, const BYTE* bytes, HWND list, HWND tree, HTREEITEM parent);
// Appends one character per byte (count 0 means 16): "." below 0x20, else the byte.
void AppendAsciiColumn(char* line, const BYTE* bytes, int count);
