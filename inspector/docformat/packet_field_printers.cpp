#include "packet_field_printers.h"

#include "dump_cursor.h"
#include "dump_sinks.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr size_t VALUE_LINE_SIZE = 120;
constexpr size_t STRING_LINE_CHARS = 255;
constexpr char TOO_MANY_CHARACTERS[] = "Internal Error, to many characters";

// Copies the label into line and returns its length, at most the line's room.
size_t StartStringLine(char* line, LPCSTR label)
{
    size_t length = 0;
    while (label[length] != '\0' && length < STRING_LINE_CHARS) {
        line[length] = label[length];
        ++length;
    }
    line[length] = '\0';
    return length;
}

void WriteStringLine(const char* line, size_t length)
{
    EmitLine(g_hDetailList, line);
    if (length >= STRING_LINE_CHARS)
        EmitLine(g_hDetailList, TOO_MANY_CHARACTERS);
}
}

void EmitValueLine(LPCSTR format, DWORD value)
{
    char line[VALUE_LINE_SIZE];
    std::snprintf(line, sizeof line, format, static_cast<unsigned>(value));
    EmitLine(g_hDetailList, line);
}

BYTE PrintU8(LPCSTR format)
{
    BYTE value = CursorU8();
    EmitValueLine(format, value);
    return value;
}

WORD PrintU16(LPCSTR format)
{
    WORD value = CursorU16();
    EmitValueLine(format, value);
    return value;
}

DWORD PrintU32(LPCSTR format)
{
    DWORD value = CursorU32();
    EmitValueLine(format, value);
    return value;
}

DWORD TestBit(DWORD value, unsigned bit)
{
    return value & (1u << (bit % 32));
}

unsigned PrintWideString(LPCSTR label)
{
    char line[STRING_LINE_CHARS + 1];
    size_t length = StartStringLine(line, label);
    unsigned shown = 0;
    bool ended = false;
    // A read at the limit yields 0 and so ends the string there.
    while (length < STRING_LINE_CHARS) {
        char c = static_cast<char>(CursorU16() & 0xFF);
        if (c == '\0') {
            ended = true;
            break;
        }
        line[length++] = c;
        ++shown;
    }
    line[length] = '\0';
    WriteStringLine(line, ended ? 0 : length);
    return shown;
}

void PrintFixedWideString(unsigned byteCount, LPCSTR label)
{
    char line[STRING_LINE_CHARS + 1];
    size_t length = StartStringLine(line, label);
    for (unsigned i = 0; i < byteCount / 2 && length < STRING_LINE_CHARS && CursorRemaining() >= 2; ++i)
        line[length++] = static_cast<char>(CursorU16() & 0xFF);
    line[length] = '\0';
    WriteStringLine(line, length);
}

void MoveCursorTo(DWORD pos)
{
    SetCursor(g_cursor.base, pos, g_cursor.limit);
}

void PrintFieldLines(const FieldLine* fields, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        switch (fields[i].width) {
        case FIELD_U8: PrintU8(fields[i].format); break;
        case FIELD_U16: PrintU16(fields[i].format); break;
        case FIELD_U32: PrintU32(fields[i].format); break;
        }
    }
}

void PrintFlagsLine(LPCSTR head, DWORD value, const FlagName* names, size_t count)
{
    char line[VALUE_LINE_SIZE];
    std::snprintf(line, sizeof line, head, static_cast<unsigned>(value));
    for (size_t i = 0; i < count; ++i)
        if (TestBit(value, names[i].bit))
            std::strncat(line, names[i].name, sizeof line - 1 - std::strlen(line));
    std::strncat(line, ")", sizeof line - 1 - std::strlen(line));
    EmitLine(g_hDetailList, line);
}
