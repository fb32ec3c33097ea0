#pragma once
// The example graphics file bundled with the inspector: a small drawing with
// its start and settings records, colours, a palette, text frames and the
// text inside them, written record by record.
#include "tests/inspector/fixtures/graphics_builder.h"

#include <string>

// The file's bytes: header and records.
Bytes ExampleGraphics();
// Writes it as a plain file; false when it cannot be written.
bool WriteExampleGraphics(const std::string& path);
