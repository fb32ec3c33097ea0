#pragma once
// Message texts built from what a server returned, always within their
// buffer: data longer than the space left is cut and ends in "...".
#include "platform/platform_types.h"

#include <cstddef>

// Appends text to the string in out (size bytes), as much as fits; returns the new length.
size_t AppendText(char* out, size_t size, const char* text);
// Appends the text of a datum of total bytes: up to its first zero, cut to
// fit; returns the new length.
size_t AppendReturnedBytes(char* out, size_t size, const BYTE* bytes, size_t total);
