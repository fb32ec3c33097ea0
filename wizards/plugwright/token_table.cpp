#include "wizards/plugwright/token_table.h"

namespace plugwright {

namespace {
// One row per token: the field it fills, its C text and its Pascal text.
struct TokenRow
{
    std::string TTokenTable::*token;
    const char* c;
    const char* pascal;
};

const TokenRow kTokenRows[] = {
    {&TTokenTable::quote, "\"", "'"},
    {&TTokenTable::assign, "=", ":="},
    {&TTokenTable::member, "->", "^."},
    {&TTokenTable::pointer, "*", ""},
    {&TTokenTable::address, "&", "@"},
    {&TTokenTable::result, "return", "result:= "},
    {&TTokenTable::null, "NULL", "nil"},
    {&TTokenTable::orOp, " | ", " or "},
    {&TTokenTable::fn, "lpfn", ""},
    {&TTokenTable::begin, "{", "Begin"},
    {&TTokenTable::end, "}", "End"},
    {&TTokenTable::equal, "==", "="},
    {&TTokenTable::notEqual, "!=", "<>"},
    {&TTokenTable::commentOpen, "/*", "{"},
    {&TTokenTable::commentClose, "*/", "}"},
    {&TTokenTable::notOp, "!", "not"},
    {&TTokenTable::then, "", "then"},
    {&TTokenTable::semi, "", ";"},
};
}

TTokenTable SetLanguageTokens(TargetPlatform platform)
{
    TTokenTable tokens;
    for (const TokenRow& row : kTokenRows)
        tokens.*row.token = platform == PlatformC ? row.c : row.pascal;
    return tokens;
}

}
