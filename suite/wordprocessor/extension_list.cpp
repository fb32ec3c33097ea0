#include "suite/wordprocessor/extension_list.h"

#include <windows.h>

namespace {
const int kListSize = 16;
const DWORD kLongestPath = 254;
}

std::vector<ListedExtension> ReadExtensionList()
{
    std::vector<ListedExtension> list;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kExtensionListKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return list;
    for (int number = 1; number <= kListSize; ++number) {
        std::string name = "DLL" + std::to_string(number);
        char path[kLongestPath + 2] = "";
        DWORD size = sizeof path - 1;
        DWORD type = 0;
        LONG status = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(path), &size);
        if (status != ERROR_SUCCESS || type != REG_SZ)
            continue;
        path[size] = '\0';
        if (path[0] != '\0' && lstrlenA(path) <= static_cast<int>(kLongestPath))
            list.push_back({name, path});
    }
    RegCloseKey(key);
    return list;
}
