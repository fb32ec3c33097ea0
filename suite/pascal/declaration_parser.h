#pragma once
// The declarations in a header's tokens, as ReadHeader gives them: the
// forms the suite's headers use (typedefs of structs with unions inside,
// enums, pointer and function types; constants), each taken into the model.
// Any other form is an error naming it, so that nothing the headers declare
// can be left out of the Pascal side unseen.
#include "header_model.h"

namespace pascal_units {

// Throws std::runtime_error at a declaration it has no model for.
Declarations ParseDeclarations(const Tokens& tokens);

// A C integer literal's value (decimal or hexadecimal, suffixes allowed).
long long CIntegerValue(const std::string& literal);

}
