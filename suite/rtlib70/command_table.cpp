#include "command_table.h"

#include <cstdlib>
#include <functional>
#include <sstream>

namespace {

// A whole-token number: decimal, or hexadecimal with 0x.
bool ParseNumber(const std::string& text, long* number)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    *number = strtol(text.c_str(), &end, 0);
    return *end == '\0';
}

std::wstring Widen(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

// "Left!=0,Center!=1" into the parameter's enumeration.
bool ParseEnumeration(const std::string& text, KPIDPARAMOBJ* param)
{
    std::istringstream entries(text);
    std::string entry;
    while (std::getline(entries, entry, ',')) {
        size_t equals = entry.find('=');
        long value;
        if (equals == 0 || equals == std::string::npos || !ParseNumber(entry.substr(equals + 1), &value))
            return false;
        param->enumeration.push_back({Widen(entry.substr(0, equals)), static_cast<int>(value)});
    }
    return !param->enumeration.empty();
}

// "73:0x100{Left!=0,Right!=1}", with the flags and the enumeration optional.
bool ParseParam(const std::string& word, KPIDPARAMOBJ* param)
{
    std::string rest = word;
    size_t brace = rest.find('{');
    if (brace != std::string::npos) {
        if (rest.back() != '}' || !ParseEnumeration(rest.substr(brace + 1, rest.size() - brace - 2), param))
            return false;
        rest.erase(brace);
    }
    long flags = 0;
    size_t colon = rest.find(':');
    if (colon != std::string::npos) {
        if (!ParseNumber(rest.substr(colon + 1), &flags) || flags < 0 || flags > 0xFFFF)
            return false;
        rest.erase(colon);
    }
    long type;
    if (!ParseNumber(rest, &type))
        return false;
    param->type = static_cast<int>(type);
    param->flags = static_cast<WORD>(flags);
    return true;
}

std::unique_ptr<KPIDCOMMANDOBJ> FindCommand(const std::string& table,
                                            const std::function<bool(const KPIDCOMMANDOBJ&)>& match)
{
    std::istringstream lines(table);
    std::string line;
    while (std::getline(lines, line)) {
        std::unique_ptr<KPIDCOMMANDOBJ> command = ParseCommandLine(line);
        if (command && match(*command))
            return command;
    }
    return nullptr;
}

wchar_t AsciiLower(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

} // namespace

std::unique_ptr<KPIDCOMMANDOBJ> ParseCommandLine(const std::string& line)
{
    std::istringstream words(line);
    std::string idText, name;
    if (!(words >> idText >> name) || idText[0] == '#' || name == "-")
        return nullptr;
    long id;
    if (!ParseNumber(idText, &id) || id <= 0 || id > 0xFFFF)
        return nullptr;
    auto command = std::make_unique<KPIDCOMMANDOBJ>();
    command->id = static_cast<WORD>(id);
    command->name = Widen(name);
    std::string word;
    while (words >> word) {
        KPIDPARAMOBJ param;
        if (!ParseParam(word, &param))
            return nullptr;
        command->params.push_back(param);
    }
    return command;
}

std::unique_ptr<KPIDCOMMANDOBJ> FindCommandById(const std::string& table, WORD id)
{
    return FindCommand(table, [id](const KPIDCOMMANDOBJ& command) { return command.id == id; });
}

std::unique_ptr<KPIDCOMMANDOBJ> FindCommandByName(const std::string& table, const std::wstring& name)
{
    return FindCommand(table, [&name](const KPIDCOMMANDOBJ& command) {
        return SameNameIgnoringCase(command.name, name);
    });
}

bool SameNameIgnoringCase(const std::wstring& left, const std::wstring& right)
{
    if (left.size() != right.size())
        return false;
    for (size_t i = 0; i < left.size(); ++i) {
        if (AsciiLower(left[i]) != AsciiLower(right[i]))
            return false;
    }
    return true;
}
