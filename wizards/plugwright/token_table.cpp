#include "token_table.h"

namespace plugwright {

TTokenTable SetLanguageTokens(TargetPlatform platform)
{
    if (platform == PlatformC)
        return {"\"", "=", "->", "*", "&", "return", "NULL", " | ", "lpfn", "{", "}", "==", "!=", "/*", "*/", "!",
                "", ""};
    return {"'", ":=", "^.", "", "@", "result:= ", "nil", " or ", "", "Begin", "End", "=", "<>", "{", "}", "not",
            "then", ";"};
}

}
