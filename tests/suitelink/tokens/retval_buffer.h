#pragma once
// A returned value as a host lends one, with room for its text, and the text
// FormatRetVal makes of it.
#include "suitelink/tokens/token_text.h"

#include <cstring>
#include <string>
#include <vector>

typedef std::basic_string<WCHAR> WideText;

// The 16-bit form of an ASCII text.
inline WideText Wide(const char* text)
{
    return WideText(text, text + std::strlen(text));
}

class RetValBuffer
{
public:
    explicit RetValBuffer(DWORD type) : m_bytes(sizeof(RETVAL) + 64) { get()->dwRetType = type; }
    RETVAL* get() { return reinterpret_cast<RETVAL*>(m_bytes.data()); }
    RetValBuffer& value(DWORD value)
    {
        get()->dwValue = value;
        return *this;
    }
    RetValBuffer& number(double value)
    {
        get()->dValue = value;
        return *this;
    }
    RetValBuffer& text(const char* text, WORD length)
    {
        get()->wRetLength = length;
        std::memcpy(get()->szText, text, std::strlen(text) + 1);
        return *this;
    }
    RetValBuffer& wide(const WideText& text, WORD length)
    {
        get()->wRetLength = length;
        std::memcpy(get()->wzText, text.c_str(), (text.size() + 1) * sizeof(WCHAR));
        return *this;
    }

private:
    std::vector<BYTE> m_bytes;
};

inline void WINAPI LowBytes(LPCWSTR source, LPSTR destination)
{
    while ((*destination++ = static_cast<char>(*source++)))
        ;
}

inline std::string Shown(RetValBuffer& retVal, size_t capacity = 64)
{
    char text[64];
    std::memset(text, 'x', sizeof text);
    FormatRetVal(retVal.get(), text, capacity, LowBytes);
    return text;
}
