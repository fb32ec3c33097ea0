#pragma once
// The text of one recorded command: the 16-bit text the command-inserter
// library records, as the 8-bit text the program keeps and translates.
#include "platform/platform_types.h"

#include <string>

// The most characters a recorded command holds.
constexpr size_t kRecordedTextLimit = 1023;

// The shared code's copy of 16-bit text into 8-bit text.
typedef void(WINAPI* NarrowTextCopy)(LPCWSTR source, LPSTR destination);

// The recorded text as 8-bit text, each special character (high byte 0xFB,
// 0xFC or 0xFD) written as "~~<value>~~"; FALSE when the result is longer
// than kRecordedTextLimit.
bool EncodeRecordedText(LPCWSTR text, NarrowTextCopy narrow, std::string* encoded);
