#pragma once
// Custom functions written as one readable line each, for the generators
// and the wizard's list.
#include "wizards/cellwright/tbw_function.h"

#include <string>
#include <utility>
#include <vector>

namespace cellwright {

using ParamList = std::vector<std::pair<std::string, std::string>>;  // type, name

std::unique_ptr<TTBWFunction> MakeFunction(const std::string& name, bool impure, const std::string& modifier,
                                           const std::string& returnType, const ParamList& params = {});

}
