#include "extensions/tracewell/pid_library.h"

HINSTANCE LoadPidLibrary(LPCSTR key, LPCSTR valueName)
{
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS)
        return nullptr;
    char path[520] = "";
    DWORD type = 0;
    DWORD size = sizeof path - 1;
    LONG status = RegQueryValueExA(opened, valueName, nullptr, &type, reinterpret_cast<BYTE*>(path), &size);
    RegCloseKey(opened);
    if (status != ERROR_SUCCESS || type != REG_SZ)
        return nullptr;
    path[size] = '\0';
    return LoadLibraryA(path);
}
