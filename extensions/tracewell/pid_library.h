#pragma once
// An application's command library, found through the registry.
#include <windows.h>

// Loads the file named by the REG_SZ value under the key of
// HKEY_LOCAL_MACHINE; NULL when the key, the value or the file is missing.
HINSTANCE LoadPidLibrary(LPCSTR key, LPCSTR valueName);
