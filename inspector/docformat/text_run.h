#pragma once
// A run of text characters of the document area, collected in pieces.
#include "decoder_types.h"

constexpr unsigned TEXT_PIECE_MAX = 71;

struct TextRun
{
    bool active;
    DWORD start;                     // file offset of the run's first character
    unsigned length;                 // characters in piece
    char piece[TEXT_PIECE_MAX + 1];  // the piece being collected
    char held[TEXT_PIECE_MAX + 1];   // the run's first piece, which its list line shows
};

// Appends a character; a piece that reaches TEXT_PIECE_MAX is flushed with
// more set. FALSE when that flush completed a detail dump.
BOOL AppendToTextRun(TextRun& run, BYTE character, DWORD offset, HWND list, BOOL detail, DumpMode mode, DWORD mask1,
                     DWORD mask2);

// Writes the current piece: a detail line (or its hex), or, in list mode, the
// run's one line once the run ends (more clear). FALSE when a detail dump of
// the run is complete. With no list it writes nothing and returns TRUE.
BOOL FlushTextRun(HWND list, BOOL detail, DumpMode mode, TextRun& run, BOOL more, DWORD mask1, DWORD mask2);
