#pragma once
// The shared code's string copies as it makes them: one character per byte,
// '?' for a character that has no byte.
#include "platform/platform_types.h"

#include <string>

void WINAPI WidenCopy(LPCSTR source, LPWSTR destination);
void WINAPI NarrowCopy(LPCWSTR source, LPSTR destination);

// 16-bit text as the recorder delivers it.
std::basic_string<WCHAR> Wide(const std::u16string& text);
