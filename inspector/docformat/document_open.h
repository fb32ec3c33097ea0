#pragma once
// The decoders' door: open and check a file's prefix header, close it, list the header.
#include "decoder_types.h"

// Shows its own error boxes; NULL when the file cannot be opened or is refused.
DocFile* OpenDocument(LPCSTR path, PrefixHeader* header);
int CloseDocument(DocFile* doc);
// The Info page's header lines; for a compound file also the index check.
WORD ListHeaderFields(DocFile* doc, HWND list);
