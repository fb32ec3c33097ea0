#pragma once
// The lines a list shows for a hex dump of the bytes.
#include "inspector/docformat/hex_dump.h"
#include "tests/inspector/fixtures/line_capture.h"

#include <string>
#include <vector>

inline std::vector<std::string> HexLines(const std::vector<BYTE>& bytes)
{
    LineCapture list;
    DumpHexLines(static_cast<WORD>(bytes.size()), bytes.data(), list.handle(), nullptr, nullptr);
    return list.lines();
}
