#include "parm_reader.h"

#include <cstring>

namespace {

bool IsBareValueChar(char c)
{
    return IsCharAlphaNumericA(c) || c == '.';
}

WORD TakeValue(LPSTR args, LPSTR value, size_t start, size_t length, size_t consumed)
{
    if (length > static_cast<size_t>(kTknParmMax)) {
        value[0] = '\0';
        return kTknParmBad;
    }
    std::memcpy(value, args + start, length);
    value[length] = '\0';
    std::memmove(args, args + consumed, std::strlen(args + consumed) + 1);
    return kTknParmRead;
}

}

WORD GetTknParm(LPSTR args, LPSTR value)
{
    if (args[0] == '"') {
        const char* closing = std::strchr(args + 1, '"');
        if (closing == nullptr) {
            value[0] = '\0';
            return kTknParmBad;
        }
        size_t length = static_cast<size_t>(closing - args) - 1;
        return TakeValue(args, value, 1, length, length + 2);
    }
    // A sign belongs to the number: read as a separator it would shift every
    // later parameter by one place.
    size_t length = args[0] == '-' || args[0] == '+' ? 1 : 0;
    size_t digits = length;
    while (args[length] != '\0' && IsBareValueChar(args[length]))
        ++length;
    if (length == digits) {
        value[0] = '\0';
        return kTknParmLeftOut;
    }
    return TakeValue(args, value, 0, length, length);
}
