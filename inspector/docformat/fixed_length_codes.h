#pragma once
// Fixed-length functions 0xF0-0xFE: their lengths, and the invalid-text
// markers 0xF1 that start and end invalid text.
#include "decoder_types.h"

constexpr BYTE INVALID_TEXT_MARKER = 0xF1;

// The level of the most recent start-of-invalid-text marker. It outlives a
// walk: an end marker pairs with the last start seen, in this walk or before.
extern WORD g_invalidTextLevel;

// The bytes a fixed-length function takes, both code bytes included; 0 for a
// byte outside 0xF0-0xFE. Every scan that steps over these codes uses it.
WORD FixedLengthCodeSize(BYTE code);

// code: the function's bytes, all of them read. An invalid-text marker moves
// g_invalidTextState and writes its line; the others write nothing. Returns
// the function's length.
WORD DumpFixedLengthCode(const BYTE* code, HWND list, DWORD offset, BOOL detail, DWORD mask1, DWORD mask2);
