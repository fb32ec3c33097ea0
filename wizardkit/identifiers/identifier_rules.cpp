#include "wizardkit/identifiers/identifier_rules.h"

#include <algorithm>

namespace wizards {

namespace {
bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
}

bool IsIdentifier(const std::string& name)
{
    auto rest = [](char c) { return IsLetter(c) || IsDigit(c) || c == '_'; };
    return !name.empty() && (IsLetter(name[0]) || name[0] == '_') && std::all_of(name.begin(), name.end(), rest);
}

bool IsNameKey(char key)
{
    return key == '\b' || IsLetter(key) || IsDigit(key);
}

std::string NameCharacters(const std::string& text)
{
    std::string kept;
    for (char c : text)
        if (IsLetter(c) || IsDigit(c))
            kept += c;
    return kept;
}

}
