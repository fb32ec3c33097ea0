#include "text_run.h"

#include "dump_sinks.h"

#include <cstdio>
#include <cstring>

namespace {
constexpr char SOFT_SPACE = static_cast<char>(0x80);

void SoftSpacesToBlanks(char* line)
{
    for (char* c = line; *c != '\0'; ++c)
        if (*c == SOFT_SPACE)
            *c = ' ';
}

void DumpPiece(HWND list, DumpMode mode, const TextRun& run)
{
    if (mode == DUMP_HEX) {
        DumpHexLines(static_cast<WORD>(run.length), reinterpret_cast<const BYTE*>(run.piece), list, nullptr, nullptr);
        return;
    }
    char line[TEXT_PIECE_MAX + 3];
    std::snprintf(line, sizeof line, "'%s'", run.piece);
    SoftSpacesToBlanks(line);
    EmitLine(list, line);
}
}

BOOL AppendToTextRun(TextRun& run, BYTE character, DWORD offset, HWND list, BOOL detail, DumpMode mode, DWORD mask1,
                     DWORD mask2)
{
    if (!run.active) {
        run.active = true;
        run.start = offset;
        run.length = 0;
        run.held[0] = '\0';
    }
    run.piece[run.length++] = static_cast<char>(character);
    if (run.length < TEXT_PIECE_MAX)
        return TRUE;
    BOOL goOn = FlushTextRun(list, detail, mode, run, TRUE, mask1, mask2);
    run.length = 0;
    return goOn;
}

BOOL FlushTextRun(HWND list, BOOL detail, DumpMode mode, TextRun& run, BOOL more, DWORD mask1, DWORD mask2)
{
    if (!more)
        run.active = false;
    if (list == nullptr)
        return TRUE;
    run.piece[run.length] = '\0';
    if (detail) {
        DumpPiece(list, mode, run);
        return more;
    }
    if (run.held[0] == '\0')
        std::memcpy(run.held, run.piece, run.length + 1);
    if (!more) {
        char line[TEXT_PIECE_MAX + 8] = "Text:'";
        std::strcat(std::strcat(line, run.held), "'");
        SoftSpacesToBlanks(line);
        AddCodeLine(list, line, run.start, FALSE, mask1, mask2, 'A');
    }
    return TRUE;
}
