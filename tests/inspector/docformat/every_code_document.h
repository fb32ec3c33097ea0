#pragma once
// A document whose area holds every code and function the document decoder
// knows, each once and well framed: every byte class, each fixed-length code,
// the invalid-text markers, and a variable-length function of every group,
// of every tab kind, of every subfunction with a dumper of its own (box data
// with all its sections) and an end of line with every embedded subfunction.
#include "tests/inspector/fixtures/doc_builder.h"

#include <string>
#include <vector>

struct AreaPiece
{
    std::string name;
    Bytes bytes;
};

// The area in pieces, in order: the byte classes, the fixed-length codes,
// and each of the functions.
std::vector<AreaPiece> EveryCodePieces();
// A document of the area, then the text "end", behind an index of the two
// packets the area refers to, each stored as referred to twice.
Bytes DocumentWithArea(const Bytes& area);
// Every piece in one document.
Bytes EveryCodeDocument();
