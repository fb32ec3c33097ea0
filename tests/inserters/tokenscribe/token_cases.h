#pragma once
// The table of commands and the exact lines tokenscribe writes for them,
// shared by the line checks and the check that the C lines compile.
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

struct TokenCase
{
    const char* text;
    int compiler;
    Lines expect;
};

const std::vector<TokenCase>& TokenCases();
