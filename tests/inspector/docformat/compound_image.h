#pragma once
// A compound file laid out by hand, byte by byte, as the storage functions
// lay out a small one: the header, the allocation table, one directory
// sector, the small-stream table, the small streams' sectors, then one
// large stream. The standard layout of a document: the main stream beside
// the objects storage, which holds a picture past the small streams' limit.
#include "tests/inspector/fixtures/doc_builder.h"

// document: the main stream, under 4096 bytes; picture: at least 4096 bytes.
Bytes CompoundImage(const Bytes& document, const Bytes& picture);
