#include "string_copies.h"

void WINAPI WidenCopy(LPCSTR source, LPWSTR destination)
{
    do
        *destination++ = static_cast<unsigned char>(*source);
    while (*source++ != '\0');
}

void WINAPI NarrowCopy(LPCWSTR source, LPSTR destination)
{
    do
        *destination++ = *source <= 0xFF ? static_cast<char>(*source) : '?';
    while (*source++ != 0);
}

std::basic_string<WCHAR> Wide(const std::u16string& text)
{
    return std::basic_string<WCHAR>(text.begin(), text.end());
}
