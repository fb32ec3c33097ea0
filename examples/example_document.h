#pragma once
// The example document bundled with the inspector: a short letter with its
// fonts, styles, summary and file name in prefix packets, and formatting
// codes in the document area that refer to those packets.
#include "tests/support/doc_builder.h"

// The document bytes (the main stream of the compound file).
Bytes ExampleDocument();
// Writes it as a compound file; false when a storage call failed.
bool WriteExampleDocument(const std::string& path);
