#include "macro_command.h"

namespace {
std::string Trimmed(const std::string& text)
{
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}
}

std::optional<MacroCommand> ParseMacroCommand(const std::string& text)
{
    size_t open = text.find('(');
    if (open == std::string::npos || text.empty() || text.back() != ')')
        return std::nullopt;
    MacroCommand command;
    command.name = Trimmed(text.substr(0, open));
    if (command.name.empty())
        return std::nullopt;

    std::string current;
    bool quoted = false;
    bool hadQuotes = false;
    for (size_t i = open + 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            quoted = !quoted;
            hadQuotes = true;
        } else if (c == ';' && !quoted) {
            command.arguments.push_back(hadQuotes ? current : Trimmed(current));
            current.clear();
            hadQuotes = false;
        } else if (quoted || c != ' ' || !current.empty()) {
            current += c;
        }
    }
    if (quoted)
        return std::nullopt;
    if (!current.empty() || hadQuotes || !command.arguments.empty())
        command.arguments.push_back(hadQuotes ? current : Trimmed(current));
    return command;
}
