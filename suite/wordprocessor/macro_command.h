#pragma once
// One macro command as the word processor's macro service receives it:
// Name(arg; arg; Option: Value), strings in double quotes.
#include <optional>
#include <string>
#include <vector>

struct MacroCommand
{
    std::string name;
    std::vector<std::string> arguments;  // unquoted, in order; options as "Option: Value"
};

std::optional<MacroCommand> ParseMacroCommand(const std::string& text);
