#pragma once
// The Pascal unit of a header's declarations, for Delphi and for Free
// Pascal in Delphi mode: constants, records, type names and procedural
// types in the header's order, under the header's own names.
#include "header_model.h"

#include <string>

namespace pascal_units {

// header: the header the declarations were read from, named in the unit's
// opening comment. Throws std::runtime_error at a name Pascal cannot take.
std::string WritePascalUnit(const std::string& unitName, const std::string& header,
                            const Declarations& declarations);

// A constant's C value as a Pascal expression.
std::string PascalValue(const Tokens& value);

// True for a constant whose value is one string literal.
bool IsTextConstant(const Declaration& constant);

}
