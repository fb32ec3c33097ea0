#include "hex_dump.h"

#include "dump_sinks.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr int ASCII_COLUMN = 51;
constexpr int LINE_SIZE = ASCII_COLUMN + 16 + 1;

void WriteHexLine(const char* line, HWND list, HWND tree, HTREEITEM parent)
{
    if (tree != nullptr)
        AddTreeItem(tree, parent, line);
    else
        EmitLine(list, line);
}
}

void AppendAsciiColumn(char* line, const BYTE* bytes, int count)
{
    if (count == 0)
        count = 16;
    char* end = line + std::strlen(line);
    for (int i = 0; i < count; ++i)
        *end++ = bytes[i] < 0x20 ? '.' : static_cast<char>(bytes[i]);
    *end = '\0';
}

void DumpHexLines(WORD count, const BYTE* bytes, HWND list, HWND tree, HTREEITEM parent)
{
    if (count == 0 || count >= 0x8000)
        return;
    for (unsigned start = 0; start < count; start += 16) {
        unsigned inLine = count - start < 16 ? count - start : 16;
        char line[LINE_SIZE];
        int length = 0;
        for (unsigned i = 0; i < inLine; ++i) {
            if (i == 8)
                line[length++] = ' ';
            length += std::snprintf(line + length, sizeof line - length, "%02X ", bytes[start + i]);
        }
        std::memset(line + length, ' ', ASCII_COLUMN - length);
        line[ASCII_COLUMN] = '\0';
        AppendAsciiColumn(line, bytes + start, static_cast<int>(inLine));
        WriteHexLine(line, list, tree, parent);
    }
}
