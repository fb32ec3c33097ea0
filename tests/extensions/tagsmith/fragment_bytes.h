#pragma once
// Fragments for the tests: the one for "abc" byte by byte, and others as
// tagsmith writes them (the first pins that writer down).
#include "extensions/tagsmith/tpc_fragment.h"

#include <string>
#include <vector>

inline const std::vector<BYTE> kAbcFragment = {
    45, 0, 0, 0,                                     // size field: n + 30
    0xFF, 'L', 'X', 'C', 30, 0, 0, 0, 1, 0x0A, 2, 1, // prefix header
    0, 0, 0, 0,
    2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        // index header
    0xE1, 0x0B, 0x0F, 0x00, 0x00, 0x00, 0x00, 0x05, 0x00,
    'a', 'b', 'c',
    0x0F, 0x00, 0xE1,
};

inline std::vector<BYTE> FragmentBytes(const std::string& text)
{
    std::vector<BYTE> bytes(TPCClipDataSize(text.size()));
    WriteTPCClipData(bytes.data(), text.data(), text.size());
    return bytes;
}
