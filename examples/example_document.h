#pragma once
// The example document bundled with the inspector: a short letter whose
// prefix holds one packet of each kind a real document carries (fonts, a
// style, the initial font, the summary, file names, a text packet, a
// bookmark, a counter and a box style), laid out as the Prefix page dumps
// them, and formatting codes in the document area that refer to the fonts
// and the style.
#include "tests/inspector/fixtures/doc_builder.h"

// The document bytes (the main stream of the compound file).
Bytes ExampleDocument();
// Writes it as a compound file; false when a storage call failed.
bool WriteExampleDocument(const std::string& path);
