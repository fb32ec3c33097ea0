#pragma once
// The texts of the two generated files: the add-in's C source and its
// module-definition file. Pure functions of the wizard's choices.
#include "wizards/cellwright/tbw_function.h"

#include <string>

namespace cellwright {

struct TAddinChoices
{
    std::string projectName;
    int compilerType = 0;
    const TFunctionList* functions = nullptr;
};

std::string AddinSourceText(const TAddinChoices& choices);
std::string AddinDefinitionText(const TAddinChoices& choices);

}
