#pragma once
// A custom spreadsheet function of the add-in and its parameters, as the
// function dialog edits them and the generators read them.
#include "platform/platform_types.h"

#include <memory>
#include <string>
#include <vector>

namespace cellwright {

class TTBWFuncParams
{
public:
    // 1-based, as it was when stored; not renumbered later.
    int Number = 0;
    int TypeIndex = -1;
    std::string Type;
    std::string Name;
};

class TTBWFunction
{
public:
    std::string Name;
    BOOL Impure = FALSE;
    std::string ReturnType;
    int ReturnTypeIndex = -1;
    std::string Modifier;
    int ModifierIndex = -1;
    std::vector<std::unique_ptr<TTBWFuncParams>> Params;
};

using TFunctionList = std::vector<std::unique_ptr<TTBWFunction>>;

}
