#pragma once
// The graphics decoder's buffered reader: one 16 KB block over the open file,
// attached while a graphics file is open.
#include "inspector/docformat/decoder_types.h"

constexpr DWORD READ_AHEAD_SIZE = 0x4000;

extern BYTE g_readAhead[READ_AHEAD_SIZE];
// Set when a read found the end of the data; a successful seek clears it.
// Every skip and count-driven loop of the decoder ends when it is set.
extern BOOL g_gfxEndOfData;

void AttachReadAhead(DocFile* doc);
void DetachReadAhead(DocFile* doc);
DWORD ReadAheadTell(const DocFile* doc);
// Only origin 0 (from the start) is supported. 0, or -1 on failure, which
// beeps: the reader's one sound.
int ReadAheadSeek(DocFile* doc, DWORD pos, int origin);
// The next byte, or -1 at the end of the file.
int ReadAheadByte(DocFile* doc);
