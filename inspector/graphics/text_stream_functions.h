#pragma once
// The multi-byte codes of the text stream. Each is called after its first
// byte was read and counted, reads its fields, and lowers *remaining by the
// rest of the function. Lines only while verbose.
#include "platform/platform_types.h"

void DecodeParagraphFunction(int* remaining);       // 0xD3
void DecodeCharacterFunction(int* remaining);       // 0xD4
void DecodeTabFunction(int* remaining);             // 0xE0
void DecodePlatformFunction(int* remaining);        // 0xE1
void DecodeExtendedCharacter(int* remaining);       // 0xF0
void DecodeAttributeOn(int* remaining);             // 0xF2
void DecodeAttributeOff(int* remaining);            // 0xF3

// One line of the text rendering while verbose; g_gfxLine is empty after it.
void EmitStreamLine(const char* format, ...)
#ifdef __MINGW_PRINTF_FORMAT
    __attribute__((format(__MINGW_PRINTF_FORMAT, 1, 2)));
#else
    __attribute__((format(printf, 1, 2)));
#endif
