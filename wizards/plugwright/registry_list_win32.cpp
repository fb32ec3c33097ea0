#include "wizards/plugwright/registry_list.h"

#include <windows.h>

namespace plugwright {

namespace {
const DWORD kBufferSize = 512;
}

std::string ReadRegistryListItem(const std::string& key, const std::string& valueName, int itemIndex)
{
    HKEY handle;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return std::string();
    char buffer[kBufferSize] = "";
    DWORD type = REG_SZ;
    DWORD size = kBufferSize;
    LONG status = RegQueryValueExA(handle, valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS)
        return std::string();
    // A value that fills the buffer without its terminator is cut, not read past.
    std::string list(buffer, strnlen(buffer, size < kBufferSize ? size : kBufferSize));
    size_t start = 0;
    for (int skipped = 0; skipped < itemIndex; ++skipped) {
        size_t end = list.find(';', start);
        if (end == std::string::npos)
            return std::string();
        start = end + 1;
    }
    return list.substr(start, list.find(';', start) - start);
}

}
