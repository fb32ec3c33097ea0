#pragma once
// The source lines that add one parameter to a token, by PARMTYPE, in C (the
// two C++ compilers) or in Pascal (Delphi).
#include "platform/platform_types.h"

#include <string>
#include <vector>

enum class TknLanguage
{
    C,
    Pascal
};

// "eParmAny" ... "eParmUserDialog" for 64 to 89, else "eValUndefined".
const char* ParmTypeName(DWORD type);

// The value as source, by type: a whole number read as a signed decimal
// integer (also for eParmAny, eParmUserDialog and unknown types); a
// measurement read as a floating-point number, times 1200 for the two LXU
// types, rounded to the nearest integer with halves away from zero; either
// kept within a 32-bit LONG, a value beyond it written as its nearest limit;
// a text as a literal of the language.
std::vector<std::string> ParameterLines(TknLanguage language, WORD index, DWORD type, WORD flags, const char* value);

// printf into a string.
std::string FormatLine(const char* format, ...);
