#pragma once
// The document area, from the prefix header's docOffset to the end of the
// file: one line per code or text run for the Codes list, the detail of one
// code, or the recount of its packet references.
#include "decoder_types.h"
#include "packet_counts.h"

// The largest variable-length function the walker decodes.
constexpr DWORD WALK_CHUNK_SIZE = 3000;

// The Codes list: every code of the area through the filter masks; each line
// carries the file offset of what it shows.
void ListCodes(DocFile* doc, HWND list, DumpMode mode, DWORD mask1, DWORD mask2);
// The detail of the code a list line points to (item data 0: the whole area
// in list mode). The walker's result.
WORD ShowCodeDetails(DocFile* doc, HWND list, DWORD itemData, DumpMode mode);

// offset 0: list mode over the whole area; any other offset: detail mode on
// the one code there. counts: the recount's tally (list NULL), else NULL.
// 0 when the walk ended normally, 1 after an I/O or framing error.
WORD WalkDocumentArea(DocFile* doc, HWND list, DWORD offset, DumpMode mode, DWORD mask1, DWORD mask2,
                      PacketCounts* counts);
