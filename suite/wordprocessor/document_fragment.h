#pragma once
// The word processor's document fragments on the clipboard, as far as the
// stand-in reads and writes them: a size field (the bytes after it), the
// prefix header, whose u32 at byte 4 of it places the document area, and a
// document area of variable-length functions: group, subfunction, the u16
// size of the whole function, its data. Third-party codes are the functions
// of group 0xE1, subfunction 0x0B, their text after a 5-byte head and before
// a 3-byte tail.
#include <windows.h>

#include <string>
#include <vector>

using DocumentFunction = std::vector<BYTE>;

// The third-party codes of the fragment's document area, in their order. The
// walk ends at the fragment's end or its size field's, and at a function that
// is shorter than its own head or does not end inside: what follows is lost.
std::vector<DocumentFunction> ThirdPartyCodesOf(const std::vector<BYTE>& fragment);
// A fragment whose document area holds the one function.
std::vector<BYTE> FragmentOf(const DocumentFunction& function);
// A third-party code's text; "" for a code too short to hold one.
std::string ThirdPartyCodeText(const DocumentFunction& code);
