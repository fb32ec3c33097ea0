#pragma once
// The check that holds a translated unit to its C header: two programs, one
// in C++ on the header and one in Pascal on the unit, that print the same
// lines when both languages agree: each constant's value, each record's
// size and each field's offset and size, each type's size, and each
// function type's calling convention and result and parameter sizes.
#include "header_model.h"

#include <string>

namespace pascal_units {

struct TranslatedUnit
{
    std::string unitName;
    std::string header;
    Declarations declarations;
};

// A C++ source with the function "void Check<unit>()" that prints the lines
// of the unit's header.
std::string WriteCppCheck(const TranslatedUnit& unit);

// What the C++ checks share, written as "function_signature.h" beside them.
std::string WriteCppCheckHelpers();

// The C++ program's main: the functions of the units, in order.
std::string WriteCppCheckMain(const std::vector<TranslatedUnit>& units);

// The Pascal program that prints the same lines from the units.
std::string WritePascalCheck(const std::vector<TranslatedUnit>& units);

}
