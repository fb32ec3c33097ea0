/*
 * Builds a TTBWFunction from plain values and passes its ownership to the caller; parameters keep
 * the order given.
 */
#include "tests/wizards/cellwright/function_fixture.h"

namespace cellwright {

std::unique_ptr<TTBWFunction> MakeFunction(const std::string& name, bool impure, const std::string& modifier,
                                           const std::string& returnType, const ParamList& params)
{
    auto function = std::make_unique<TTBWFunction>();
    function->Name = name;
    function->Impure = impure ? TRUE : FALSE;
    function->Modifier = modifier;
    function->ReturnType = returnType;
    // Number and the list indexes are not set here, so a test that depends on them must fill them
    // in itself.
    for (const auto& [type, paramName] : params) {
        function->Params.push_back(std::make_unique<TTBWFuncParams>());
        function->Params.back()->Type = type;
        function->Params.back()->Name = paramName;
    }
    return function;
}

}
