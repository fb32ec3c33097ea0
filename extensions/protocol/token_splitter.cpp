#include "token_splitter.h"

#include <cstring>

namespace {

// Copies text[0, length) into out, cut to outSize; FALSE when it was cut.
BOOL CopyBounded(LPCSTR text, size_t length, LPSTR out, DWORD outSize)
{
    if (outSize == 0)
        return FALSE;
    size_t kept = length < outSize ? length : outSize - 1;
    std::memcpy(out, text, kept);
    out[kept] = '\0';
    return kept == length;
}

}

LPSTR StripUnquotedChar(LPSTR text, char c)
{
    if (c == '\0' || c == '"')
        return text;
    size_t length = std::strlen(text);
    // The current complete pair of quotes, if there is one.
    bool pair = false;
    size_t open = 0;
    size_t close = 0;
    auto findPair = [&](size_t from) {
        const char* first = std::strchr(text + from, '"');
        const char* second = first != nullptr ? std::strchr(first + 1, '"') : nullptr;
        pair = second != nullptr;
        if (pair) {
            open = static_cast<size_t>(first - text);
            close = static_cast<size_t>(second - text);
        }
    };
    findPair(0);
    const char* found = std::strchr(text, c);
    while (found != nullptr) {
        size_t at = static_cast<size_t>(found - text);
        if (pair && at > close) {
            findPair(close + 1);
            continue;
        }
        if (pair && open < at && at < close) {
            found = std::strchr(found + 1, c);
            continue;
        }
        std::memmove(text + at, text + at + 1, length - at);
        --length;
        if (pair) {
            --open;
            --close;
        }
        found = std::strchr(text + at, c);
    }
    return text;
}

BOOL GetTknCommand(LPCSTR text, LPSTR out, DWORD outSize)
{
    const char* parenthesis = std::strchr(text, '(');
    size_t length = parenthesis != nullptr ? static_cast<size_t>(parenthesis - text) : std::strlen(text);
    return CopyBounded(text, length, out, outSize);
}

BOOL GetTknArgs(LPCSTR text, LPSTR out, DWORD outSize)
{
    const char* parenthesis = std::strchr(text, '(');
    const char* args = parenthesis != nullptr ? parenthesis + 1 : "";
    return CopyBounded(args, std::strlen(args), out, outSize);
}
