#include "wizardkit/identifiers/identifier_rules.h"

#include <algorithm>
#include <cctype>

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

bool IsKeyword(const std::string& name, SourceLanguage language)
{
    // C99's, which the generated projects are compiled as.
    static const char* const kC[] = {
        "auto",     "break",  "case",     "char",   "const",    "continue", "default",  "do",
        "double",   "else",   "enum",     "extern", "float",    "for",      "goto",     "if",
        "inline",   "int",    "long",     "register", "restrict", "return", "short",    "signed",
        "sizeof",   "static", "struct",   "switch", "typedef",  "union",    "unsigned", "void",
        "volatile", "while",  "_Bool",    "_Complex", "_Imaginary"};
    static const char* const kPascal[] = {
        "and",       "array",     "as",          "asm",         "begin",          "case",      "class",
        "const",     "constructor", "destructor", "dispinterface", "div",         "do",        "downto",
        "else",      "end",       "except",      "exports",     "file",           "finalization", "finally",
        "for",       "function",  "goto",        "if",          "implementation", "in",        "inherited",
        "initialization", "inline", "interface", "is",          "label",          "library",   "mod",
        "nil",       "not",       "object",      "of",          "or",             "out",       "packed",
        "procedure", "program",   "property",    "raise",       "record",         "repeat",    "resourcestring",
        "set",       "shl",       "shr",         "string",      "then",           "threadvar", "to",
        "try",       "type",      "unit",        "until",       "uses",           "var",       "while",
        "with",      "xor"};
    if (language == SourceLanguage::C)
        return std::find(std::begin(kC), std::end(kC), name) != std::end(kC);
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return std::find(std::begin(kPascal), std::end(kPascal), lower) != std::end(kPascal);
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
