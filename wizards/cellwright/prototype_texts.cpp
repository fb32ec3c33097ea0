/*
 * Forms three one-line texts of a function from shared helpers that join the parameters and add
 * blanks. The label takes its leading words from the caller, so it can show values not yet stored
 * in the function; the other two read the stored fields.
 */
#include "wizards/cellwright/prototype_texts.h"

namespace cellwright {

namespace {
// Each parameter as render writes it, joined by ", ".
template <typename Render>
std::string JoinParams(const TTBWFunction& function, Render render)
{
    std::string text;
    // The separator goes before each parameter but the first: "double a", then "double a, int b".
    for (const auto& param : function.Params)
        text += (text.empty() ? "" : ", ") + render(*param);
    return text;
}

std::string TypeAndName(const TTBWFuncParams& param)
{
    return param.Type + " " + param.Name;
}

std::string WithBlank(const std::string& word)
{
    // An empty word adds no blank, so a descriptor without a modifier reads "StdCall double Sum(
    // ", with single blanks.
    return word.empty() ? word : word + " ";
}
}

std::string PrototypeLabelText(bool pure, const std::string& modifier, const std::string& returnType,
                               const std::string& name, const TTBWFunction& function)
{
    return std::string(pure ? "PURE " : "IMPURE ") + modifier + " " + returnType + " " + name + "( " +
           JoinParams(function, TypeAndName) + " );";
}

std::string FunctionDescriptor(const TTBWFunction& function)
{
    // The descriptor lists parameter types without names and keeps ARRAY as the return type,
    // unlike the C prototype.
    return std::string(function.Impure ? "StdCall " : "PURE StdCall ") + WithBlank(function.Modifier) +
           WithBlank(function.ReturnType) + function.Name + "( " +
           JoinParams(function, [](const TTBWFuncParams& param) { return param.Type; }) + " )";
}

std::string FunctionPrototype(const TTBWFunction& function, int compilerType)
{
    // ARRAY is a word for the descriptor; in the C source such a function is declared as returning
    // double.
    std::string returnType = function.ReturnType == "ARRAY" ? "double" : function.ReturnType;
    // An empty list is written as void, because in C empty parentheses would leave the parameters
    // unspecified.
    std::string params = function.Params.empty() ? " void )" : JoinParams(function, TypeAndName) + " )";
    return returnType + " " + (compilerType == ctMicrosoft ? "_EXPORT_ " : "Exported ") + "StdCall " +
           function.Name + "( " + params;
}

}
