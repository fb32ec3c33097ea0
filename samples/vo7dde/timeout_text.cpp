#include "samples/vo7dde/timeout_text.h"

#include <cctype>

DWORD ParseTimeout(const char* text)
{
    const unsigned long long LARGEST = LONGEST_TIMEOUT;
    while (*text == ' ' || *text == '\t')
        ++text;
    unsigned long long value = 0;
    for (; isdigit(static_cast<unsigned char>(*text)) && value <= LARGEST; ++text)
        value = value * 10 + (*text - '0');
    return static_cast<DWORD>(value > LARGEST ? LARGEST : value);
}
