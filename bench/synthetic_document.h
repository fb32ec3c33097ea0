#pragma once
// A large document of random codes for the benchmarks: font packets and a
// document area whose functions refer to them. The same seed every run.
#include "tests/inspector/fixtures/doc_builder.h"

// Appends a word and its space, a soft line end, a font change, another
// character function, an end-of-line function, a fixed-length code or a word
// of invalid text; returns the lines the Codes list gives for it.
size_t AppendRandomCode(ByteWriter& area);
// Appends a soft line end: one line.
size_t AppendSoftLineEnd(ByteWriter& area);

// The area behind the packets its font changes refer to.
DocumentBuilder SyntheticDocument(const Bytes& area);
