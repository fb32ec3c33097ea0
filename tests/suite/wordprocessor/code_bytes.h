#pragma once
// A third-party code's function as an extension writes one for a text.
#include "suite/wordprocessor/document_fragment.h"

#include <string>

inline DocumentFunction Code(const std::string& text)
{
    const BYTE size = static_cast<BYTE>(text.size() + 12);
    const std::string head = {'\xE1', '\x0B', static_cast<char>(size), 0, 0, 0, 0, 5, 0};
    const std::string tail = {static_cast<char>(size), 0, '\xE1'};
    const std::string bytes = head + text + tail;
    return DocumentFunction(bytes.begin(), bytes.end());
}
