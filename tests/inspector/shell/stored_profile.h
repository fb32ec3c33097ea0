#pragma once
// PAGIRO's settings as the registry holds them, under
// HKEY_CURRENT_USER\Software\QDV\PAGIRO: read, written and removed by the
// tests, in-process or beside the real program.
#include <windows.h>

#include <string>

void ClearProfile();
// The value, or missing when it is absent or not a REG_DWORD.
DWORD StoredDword(LPCSTR section, LPCSTR entry, DWORD missing = 0xDEADBEEF);
// The value, or "" when it is absent or not a REG_SZ.
std::string StoredString(LPCSTR section, LPCSTR entry);
void StoreValue(LPCSTR section, LPCSTR entry, DWORD type, const void* data, DWORD size);
