#pragma once
// The three one-line texts of a custom function: the prototype label of the
// function dialog, the descriptor the spreadsheet reads from the add-in's
// table, and the C prototype of the generated source.
#include "wizards/cellwright/tbw_function.h"

#include <string>

namespace cellwright {

enum TCompilerType
{
    ctBorland = 0,
    ctMicrosoft = 1,
};

// "PURE Macro double Sum( double a, double b );"
std::string PrototypeLabelText(bool pure, const std::string& modifier, const std::string& returnType,
                               const std::string& name, const TTBWFunction& function);
// "PURE StdCall Macro double Sum( double, double )"
std::string FunctionDescriptor(const TTBWFunction& function);
// "double Exported StdCall Sum( double a, double b )"
std::string FunctionPrototype(const TTBWFunction& function, int compilerType);

}
