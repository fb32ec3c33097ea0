#pragma once
// Reads one of the suite's headers as a C compiler of the 32-bit Windows
// build sees it from C: its quoted includes followed in the same folder,
// the system's (<...>) left to the Pascal side's own units, conditionals
// decided (only _WIN32 is defined beforehand, so C++-only and 64-bit-only
// parts drop out), and the headers' function-like macros expanded. What remains
// are the declarations, with the object-like macros that carry a value left
// in their place as Define marks (they become Pascal constants) and the
// packing pragmas as Pack marks. A directive it cannot decide is an error,
// never skipped.
#include "c_tokens.h"

#include <functional>
#include <optional>
#include <string>

namespace pascal_units {

// A header's text by its name; std::nullopt when there is none.
using HeaderFiles = std::function<std::optional<std::string>(const std::string& name)>;

// Throws std::runtime_error, naming the header, at what it cannot read.
Tokens ReadHeader(const HeaderFiles& files, const std::string& name);

}
