#pragma once
// Message texts built from what a server returned, always within their
// buffer: data longer than the space left is cut and ends in "...".
#include <windows.h>
#include <ddeml.h>

#include <cstddef>

// Appends text to the string in out (size bytes), as much as fits; returns the new length.
size_t AppendText(char* out, size_t size, const char* text);
// Appends the CF_TEXT data: up to its first zero, cut to fit; returns the new length.
size_t AppendData(char* out, size_t size, HDDEDATA data);
// item, "\nReturned:\n" and the data (none when data is NULL).
void FormatReturnedText(char* out, size_t size, const char* item, HDDEDATA data);
