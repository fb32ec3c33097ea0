#pragma once
// The Win32 types the decoders speak. The Windows build takes them from
// <windows.h>; the native build (sanitizers, fuzzers) gets the few it needs,
// with the same widths as on 32-bit Windows.
#ifdef _WIN32
#include <windows.h>
#include <objbase.h>
#else
#include <cstddef>
#include <cstdint>

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef int16_t SHORT;
typedef unsigned int UINT;
typedef int BOOL;
typedef char16_t WCHAR;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef void* HANDLE;
struct HWND__;
typedef HWND__* HWND;
struct HDC__;
typedef HDC__* HDC;
struct IStorage;
struct IStream;

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif
#endif
