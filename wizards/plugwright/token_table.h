#pragma once
// The syntax tokens with which one generator writes both C and Pascal.
#include <string>

namespace plugwright {

enum TargetPlatform
{
    PlatformC = 0,
    PlatformDelphi = 1,
};

struct TTokenTable
{
    std::string quote, assign, member, pointer, address, result, null, orOp, fn, begin, end, equal, notEqual,
        commentOpen, commentClose, notOp;
    // Not tokens, but as language-bound: "then" after an if line, ";" after
    // some block ends.
    std::string then, semi;
};

TTokenTable SetLanguageTokens(TargetPlatform platform);

}
