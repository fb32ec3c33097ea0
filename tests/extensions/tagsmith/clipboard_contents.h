#pragma once
// The clipboard as a user sees it, format by format, for comparing it before
// and after a command: memory formats by their bytes, bitmaps by their bits,
// metafiles by their records, palettes by their entries; owner display by
// presence.
#include <windows.h>

#include <ostream>
#include <string>
#include <vector>

struct ClipFormat
{
    UINT format;
    std::vector<BYTE> bytes;
    bool operator==(const ClipFormat& other) const { return format == other.format && bytes == other.bytes; }
};
using ClipboardContents = std::vector<ClipFormat>;

void PrintTo(const ClipFormat& format, std::ostream* out);

// Every format in the clipboard's order; empty when it cannot be opened.
ClipboardContents ReadClipboard();
// Empties the clipboard for owner and puts the memory formats given.
void WriteClipboard(HWND owner, const ClipboardContents& contents);
// The bytes of a memory format, empty when it is not there.
std::vector<BYTE> ClipboardBytes(UINT format);
// A format's bytes from a text with its terminator.
std::vector<BYTE> TextBytes(const std::string& text);
// A registered format of the tests' own.
UINT TestFormat(int number);
