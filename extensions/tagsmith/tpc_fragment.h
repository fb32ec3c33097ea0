#pragma once
// The document fragment that carries one third-party code on the clipboard:
// a prefix header with an index of one packet, then the Third Party Function
// (group 0xE1, subfunction 0x0B) holding the code's text.
#include "platform/platform_types.h"

#include <cstddef>

// The longest text of a code: the Create dialog's edit limit, and what a
// found code's text is cut to.
constexpr size_t kTpcTextMax = 127;

#pragma pack(push, 1)
struct TPCCLIPDATA
{
    DWORD dwSize;           // n + 30: the bytes that follow this field
    BYTE header[30];        // prefix header and index header (kTpcHeader)
    BYTE bGroup;            // 0xE1
    BYTE bSubfunction;      // 0x0B
    WORD wSize;             // n: the whole function
    BYTE bFlags;            // 0
    WORD wNonDeletable;     // 0
    WORD wDeletable;        // 5
    char text[1];           // len bytes, then WORD n and BYTE 0xE1
};
#pragma pack(pop)

static_assert(offsetof(TPCCLIPDATA, bGroup) == 34, "the function starts at byte 34");
static_assert(offsetof(TPCCLIPDATA, text) == 43, "the text starts at byte 43");

// Size of the function (n) and of the whole fragment for a text of len bytes.
constexpr size_t TPCFunctionSize(size_t len) { return len + 12; }
constexpr size_t TPCClipDataSize(size_t len) { return TPCFunctionSize(len) + 34; }

// Writes the fragment of the first len bytes of text (len <= kTpcTextMax)
// into block, which holds TPCClipDataSize(len) bytes.
void WriteTPCClipData(BYTE* block, const char* text, size_t len);

// Walks the document area of a fragment of size bytes to its first
// Third Party Function and copies its text (at most kTpcTextMax characters,
// terminated) into text. Any program may put the bytes there, so no read
// leaves the block or the bytes its size field claims: a step below 4 bytes,
// a function shorter than 12 bytes or one that does not end inside give
// FALSE, as does a fragment without such a function; text is then left as
// it was.
BOOL FindTPCText(const BYTE* data, size_t size, char* text);
