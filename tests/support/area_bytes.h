#pragma once
// Pieces of a document area: text, variable-length functions, and joining them.
#include "tests/support/doc_builder.h"

#include <initializer_list>
#include <string>

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline Bytes Area(const std::string& text)
{
    return Bytes(text.begin(), text.end());
}

// Every byte of the literal, zero bytes too.
template <size_t N>
Bytes Area(const char (&text)[N])
{
    return Bytes(text, text + N - 1);
}

// A variable-length function framed as the walker expects: group,
// subfunction, size, the fields, then the size and group again.
Bytes Function(BYTE group, BYTE subfunction, const Bytes& fields);

// A function that refers to the given packets.
Bytes ReferringFunction(std::initializer_list<unsigned> ids);
