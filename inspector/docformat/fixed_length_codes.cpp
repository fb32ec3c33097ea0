#include "fixed_length_codes.h"

#include "dump_sinks.h"

#include <cstdio>

WORD g_invalidTextLevel = 0;

namespace {
constexpr BYTE FIRST_FIXED_CODE = 0xF0;

// One row per code from 0xF0 to 0xFE.
const BYTE g_fixedLengths[] = {
    4,  // F0
    5,  // F1 invalid-text marker
    3,  // F2
    3,  // F3
    3,  // F4
    3,  // F5
    4,  // F6
    4,  // F7
    4,  // F8
    5,  // F9
    5,  // FA
    6,  // FB
    6,  // FC
    8,  // FD
    8,  // FE
};
constexpr unsigned FIXED_CODES = sizeof g_fixedLengths;

enum MarkerKind : BYTE
{
    START_INVALID_TEXT = 0,
    END_INVALID_TEXT = 1,
};

void MoveInvalidTextState(BYTE kind, WORD level)
{
    if (kind == START_INVALID_TEXT) {
        g_invalidTextState = 1;
        g_invalidTextLevel = level;
    } else if (kind == END_INVALID_TEXT && level == g_invalidTextLevel) {
        g_invalidTextState = -1;
    }
}
}

WORD FixedLengthCodeSize(BYTE code)
{
    unsigned row = static_cast<unsigned>(code) - FIRST_FIXED_CODE;
    return row < FIXED_CODES ? g_fixedLengths[row] : 0;
}

WORD DumpFixedLengthCode(const BYTE* code, HWND list, DWORD offset, BOOL detail, DWORD mask1, DWORD mask2)
{
    WORD length = FixedLengthCodeSize(code[0]);
    if (code[0] != INVALID_TEXT_MARKER)
        return length;

    BYTE kind = code[1];
    WORD level = static_cast<WORD>(code[2] | (code[3] << 8));
    // Before the line: the marker's own line lies inside the invalid text it
    // starts or ends.
    MoveInvalidTextState(kind, level);
    // With no list (the recount) the marker's line only closes the invalid
    // text it ends: there is no text to build.
    if (list == nullptr && !detail) {
        AddCodeLine(nullptr, "", offset, FALSE, mask1, mask2, INVALID_TEXT_MARKER);
        return length;
    }

    char line[64];
    std::snprintf(line, sizeof line, "FixedLen code: %02X %02X %04X %02X  Level: %u", code[0], kind, level, code[4],
                  static_cast<unsigned>(level));
    if (detail)
        EmitLine(list, line);
    else
        AddCodeLine(list, line, offset, FALSE, mask1, mask2, INVALID_TEXT_MARKER);
    return length;
}
