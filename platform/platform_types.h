#pragma once
// The Win32 types and the few plain calls that the byte- and text-parsing
// code speaks. The Windows build takes them from <windows.h>; the native build
// (sanitizers, fuzzers) gets them here, with the same widths as on 32-bit
// Windows, so the parsers compile unchanged on both. Natively the suite's
// published headers find them through platform/host/windows.h.
#ifdef _WIN32
#include <windows.h>
#include <objbase.h>
#else
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <strings.h>

#define WINAPI
#define CALLBACK
#define APIENTRY
#define FAR

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD;
typedef int32_t LONG;
typedef int16_t SHORT;
typedef unsigned int UINT;
typedef int INT;
typedef int BOOL;
typedef char CHAR;
typedef char16_t WCHAR;
typedef const char* LPCSTR;
typedef char* LPSTR;
typedef const WCHAR* LPCWSTR;
typedef WCHAR* LPWSTR;
typedef void* LPVOID;
typedef void* HANDLE;
typedef HANDLE HGLOBAL;
typedef uintptr_t UINT_PTR;
typedef intptr_t INT_PTR;
typedef intptr_t LONG_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef WORD ATOM;
struct HWND__;
typedef HWND__* HWND;
struct HDC__;
typedef HDC__* HDC;
struct HINSTANCE__;
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
struct HMENU__;
typedef HMENU__* HMENU;
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;
struct tagMSG;
typedef tagMSG MSG;
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
struct IStorage;
struct IStream;

// What the suite's published headers declare with.
#define FAR
#define WM_USER 0x0400
#define LOWORD(value) (static_cast<WORD>(static_cast<DWORD_PTR>(value) & 0xFFFF))
typedef intptr_t INT_PTR;
typedef uintptr_t DWORD_PTR;
typedef WCHAR* LPWSTR;
typedef const WCHAR* LPCWSTR;
struct HBITMAP__;
typedef HBITMAP__* HBITMAP;
struct HMENU__;
typedef HMENU__* HMENU;
struct tagMSG;
typedef tagMSG MSG;
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

// The user32 and kernel32 string calls, with their Windows meaning in the C
// locale (the parsers see ANSI text, and the tests run in code page 1252's
// ASCII range).
inline BOOL IsCharAlphaNumericA(CHAR ch)
{
    return std::isalnum(static_cast<unsigned char>(ch)) ? TRUE : FALSE;
}

inline BOOL IsCharAlphaA(CHAR ch)
{
    return std::isalpha(static_cast<unsigned char>(ch)) ? TRUE : FALSE;
}

inline int lstrlenA(LPCSTR text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

inline int lstrcmpiA(LPCSTR a, LPCSTR b)
{
    return strcasecmp(a, b);
}

// OEM and ANSI text agree in the ASCII range, the only one the native tests
// use: the bytes are copied unchanged.
inline BOOL OemToCharBuffA(LPCSTR source, LPSTR target, DWORD length)
{
    std::memmove(target, source, length);
    return TRUE;
}

// Copies at most size - 1 characters and always terminates, as Windows does.
inline LPSTR lstrcpynA(LPSTR target, LPCSTR source, int size)
{
    if (size <= 0)
        return target;
    size_t n = 0;
    while (n + 1 < static_cast<size_t>(size) && source[n])
    {
        target[n] = source[n];
        ++n;
    }
    target[n] = '\0';
    return target;
}
#endif
