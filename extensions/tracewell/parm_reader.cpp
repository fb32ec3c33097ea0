#include "extensions/tracewell/parm_reader.h"

#include <cstring>

namespace {
bool IsBareValueChar(char c)
{
    return IsCharAlphaNumericA(c) || c == '.';
}

// Copies args[start, start + length) into value, cut to kTknParmMax, and
// moves what follows args[consumed] to the front of args.
WORD TakeValue(LPSTR args, LPSTR value, size_t start, size_t length, size_t consumed)
{
    char local[kTknParmMax + 1];
    size_t kept = length < static_cast<size_t>(kTknParmMax) ? length : kTknParmMax;
    std::memcpy(local, args + start, kept);
    local[kept] = '\0';
    std::memmove(args, args + consumed, std::strlen(args + consumed) + 1);
    std::memcpy(value, local, kept + 1);
    return kTknParmRead;
}
}

WORD ReadTknParm(LPSTR args, LPSTR value)
{
    value[0] = '\0';
    if (args[0] == '"') {
        const char* closing = std::strchr(args + 1, '"');
        if (!closing)
            return kTknParmBad;
        size_t length = static_cast<size_t>(closing - args) - 1;
        return TakeValue(args, value, 1, length, length + 2);
    }
    // A sign belongs to the number: read as a separator it would shift every
    // later parameter by one place.
    size_t length = args[0] == '-' || args[0] == '+' ? 1 : 0;
    while (args[length] != '\0' && IsBareValueChar(args[length]))
        ++length;
    if (length == 0)
        return kTknParmLeftOut;
    return TakeValue(args, value, 0, length, length);
}
