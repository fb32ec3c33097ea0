#include "c_tokens.h"

#include <cctype>
#include <stdexcept>

namespace pascal_units {

namespace {
bool IsIdentifierStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool IsIdentifierPart(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The end of the literal that opens at text[start], past its closing quote.
size_t LiteralEnd(const std::string& text, size_t start)
{
    char quote = text[start];
    for (size_t at = start + 1; at < text.size(); ++at) {
        if (text[at] == '\\')
            ++at;
        else if (text[at] == quote)
            return at + 1;
    }
    throw std::runtime_error("unterminated literal: " + text.substr(start, 40));
}
}

Tokens Tokenize(const std::string& text)
{
    static const char* const kPairs[] = {"##", "<<", ">>"};
    static const std::string kSingles = "()[]{},;*=+-|&~<>:.#!?/%^";
    Tokens tokens;
    size_t at = 0;
    while (at < text.size()) {
        char c = text[at];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++at;
            continue;
        }
        size_t end = at + 1;
        Token::Kind kind = Token::Kind::Punctuation;
        if (IsIdentifierStart(c)) {
            while (end < text.size() && IsIdentifierPart(text[end]))
                ++end;
            kind = Token::Kind::Identifier;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            while (end < text.size() && (IsIdentifierPart(text[end]) || text[end] == '.'))
                ++end;
            kind = Token::Kind::Number;
        } else if (c == '"' || c == '\'') {
            end = LiteralEnd(text, at);
            kind = Token::Kind::String;
        } else {
            bool pair = false;
            for (const char* p : kPairs)
                pair = pair || text.compare(at, 2, p) == 0;
            if (pair)
                end = at + 2;
            else if (kSingles.find(c) == std::string::npos)
                throw std::runtime_error(std::string("unexpected character '") + c + "' in: " + text.substr(at, 40));
        }
        tokens.push_back({kind, text.substr(at, end - at)});
        at = end;
    }
    return tokens;
}

std::string Spell(const Tokens& tokens, size_t from, size_t count)
{
    std::string text;
    for (size_t at = from; at < tokens.size() && at < from + count; ++at)
        text += (text.empty() ? "" : " ") + tokens[at].text;
    return text;
}

}
