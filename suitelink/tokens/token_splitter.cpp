#include "suitelink/tokens/token_splitter.h"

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
    char* out = text;
    const char* in = text;
    while (*in) {
        // A complete pair of quotes is kept whole; a lone opening quote is
        // kept too, and every later c goes.
        const char* closing = *in == '"' ? std::strchr(in + 1, '"') : nullptr;
        if (closing) {
            size_t span = static_cast<size_t>(closing + 1 - in);
            std::memmove(out, in, span);
            out += span;
            in = closing + 1;
            continue;
        }
        if (*in != c)
            *out++ = *in;
        ++in;
    }
    *out = '\0';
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
