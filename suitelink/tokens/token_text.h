#pragma once
// The texts an extension shows for a token's result and its returned value.
#include "suite/include/sctypes.h"
#include "suite/include/kdcore70.h"

#include <cstddef>

// The text of the result's low byte read as a signed TKNRESULT, whatever the
// upper bytes hold: "Success", "Command Unknown", ... "Undefined Error".
const char* TknResultText(LRESULT result);

// The returned value as text, cut to capacity - 1 characters: " " for none
// (also for a NULL value), "TRUE"/"FALSE", signed decimal, floating values
// with 15 significant digits in the shorter of plain and exponent notation,
// string values (16-bit ones converted with wzToAz, OEM ones to ANSI), and
// "" for the empty and the unknown codes.
void FormatRetVal(const RETVAL* retVal, char* text, size_t capacity, PFN_K6wzToaz wzToAz);
