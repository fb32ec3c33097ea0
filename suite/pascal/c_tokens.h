#pragma once
// The tokens of the suite's C headers, as the translator to Pascal reads
// them: identifiers, numbers, string literals and punctuation, plus the
// marks the header reader puts in for the directives that matter to Pascal.
#include <string>
#include <vector>

namespace pascal_units {

struct Token
{
    enum class Kind
    {
        Identifier,
        Number,
        String,       // text: the literal with its quotes, as written
        Punctuation,  // one character, or "##", "<<", ">>"
        Define,       // text: the constant's name; its value's tokens follow up to DefineEnd
        DefineEnd,
        PackOne,      // #pragma pack(push, 1)
        PackEnd,      // #pragma pack(pop)
    };
    Kind kind;
    std::string text;

    bool Is(Kind k, const std::string& t) const { return kind == k && text == t; }
    bool IsPunctuation(const std::string& t) const { return Is(Kind::Punctuation, t); }
    bool IsIdentifier(const std::string& t) const { return Is(Kind::Identifier, t); }
};

using Tokens = std::vector<Token>;

// Splits C text without comments into tokens; throws std::runtime_error at a
// character no header of the suite uses.
Tokens Tokenize(const std::string& text);

// The tokens as C text, one blank between them, for messages.
std::string Spell(const Tokens& tokens, size_t from, size_t count);

}
