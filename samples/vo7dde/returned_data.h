#pragma once
// The returned-text messages of a DDE data handle in CF_TEXT.
#include <windows.h>
#include <ddeml.h>

#include <cstddef>

// Appends the CF_TEXT data: up to its first zero, cut to fit; returns the new length.
size_t AppendData(char* out, size_t size, HDDEDATA data);
// item, "\nReturned:\n" and the data (none when data is NULL).
void FormatReturnedText(char* out, size_t size, const char* item, HDDEDATA data);
