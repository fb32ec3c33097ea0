#pragma once
// Variable-length functions 0xD0-0xEF: the list line, the detail (hex, or
// fields with a link line per packet reference) and, in the corruption
// recount, the references counted and the body checked.
#include "decoder_types.h"
#include "packet_counts.h"

// function: the function's bytes, all size bytes of it read (size at byte 2).
// Nothing at or beyond size is read, whatever its fields say.
// counts: the recount's tally, NULL otherwise.
void DumpVariableFunction(const BYTE* function, HWND list, BOOL detail, DWORD offset, DumpMode mode, DWORD mask1,
                          DWORD mask2, PacketCounts* counts);

// The flags lines; 1 when a prefix-id structure follows the flags.
WORD ShowFunctionFlags(BYTE flags, HWND list);

// The body of an end-of-line function, up to end (its trailer): the embedded
// subfunctions behind its deletable data.
void CheckEolFunction(const BYTE* body, const BYTE* end, HWND list);
void CheckEmbeddedSubfunctions(DWORD length, const BYTE* region, HWND list);
