#include "suitelink/binding/shared_code_folder.h"

#include <string>

BOOL ReadSharedCodeFolder(LPSTR buffer, DWORD size)
{
    if (size == 0)
        return FALSE;
    buffer[0] = '\0';
    HKEY key = nullptr;
    // Created when missing, so the key is there for the installer to fill.
    if (RegCreateKeyA(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, &key) != ERROR_SUCCESS)
        return FALSE;
    DWORD type = 0;
    DWORD read = size;
    LONG status = RegQueryValueExA(key, SHARED_CODE_VALUE, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &read);
    RegCloseKey(key);
    // The registry keeps a string as it was written, terminator or not: one
    // that fills the buffer without a terminator did not fit.
    bool isString = type == REG_SZ || type == REG_EXPAND_SZ;
    bool fits = read < size || (read == size && buffer[size - 1] == '\0');
    if (status != ERROR_SUCCESS || !isString || !fits) {
        buffer[0] = '\0';
        return FALSE;
    }
    buffer[read < size ? read : size - 1] = '\0';
    return TRUE;
}

HINSTANCE LoadFromSharedCodeFolder(LPCSTR dllName, DWORD folderSize, LPSTR folderOut)
{
    SetCurrentDirectoryA(".");
    std::string folder(folderSize, '\0');
    if (!ReadSharedCodeFolder(&folder[0], folderSize))
        return nullptr;
    std::string saved(folderSize, '\0');
    DWORD length = GetCurrentDirectoryA(folderSize, &saved[0]);
    if (length == 0 || length >= folderSize)
        return nullptr;
    if (!SetCurrentDirectoryA(folder.c_str()))
        return nullptr;
    HINSTANCE library = LoadLibraryA(dllName);
    SetCurrentDirectoryA(saved.c_str());
    if (folderOut != nullptr)
        lstrcpynA(folderOut, folder.c_str(), static_cast<int>(folderSize));
    return library;
}

HINSTANCE LoadCmdInsDll(LPCSTR stem, DWORD folderSize)
{
    char name[264] = "";
    HINSTANCE library = nullptr;
    if (lstrlenA(stem) + sizeof "70.DLL" <= sizeof name) {
        lstrcpyA(name, stem);
        lstrcatA(name, "70.DLL");
        UINT oldMode = SetErrorMode(SEM_NOOPENFILEERRORBOX);
        library = LoadLibraryA(name);
        if (library == nullptr)
            library = LoadFromSharedCodeFolder(name, folderSize);
        SetErrorMode(oldMode);
    }
    if (library == nullptr)
        MessageBoxA(nullptr, "Unable to locate or load CMDINS70.DLL.", "", MB_SYSTEMMODAL | MB_ICONSTOP);
    return library;
}
