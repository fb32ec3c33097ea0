// An application's command library, loaded from the path the registry gives
// for the application and the language.
#include "suite/include/rtlib70.h"

#include <string>
#include <vector>

namespace {

// The REG_SZ value named after the language under the application's key.
std::string LibraryPath(const std::string& application, const char* language)
{
    HKEY key;
    std::string keyName = std::string(KPID_PIDS_KEY) + "\\" + application;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, keyName.c_str(), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::string();
    DWORD type = REG_NONE;
    DWORD size = 0;
    std::vector<char> path;
    if (RegQueryValueExA(key, language, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
        path.resize(size + 1);
        if (RegQueryValueExA(key, language, nullptr, &type, reinterpret_cast<BYTE*>(path.data()), &size) !=
            ERROR_SUCCESS)
            path.clear();
    }
    RegCloseKey(key);
    return path.empty() ? std::string() : std::string(path.data());
}

} // namespace

extern "C" {

HINSTANCE WINAPI KpidLibraryLoad(LPCSTR application, LPCSTR language)
{
    if (application == nullptr || *application == '\0' || language == nullptr)
        return nullptr;
    std::string path = LibraryPath(application, language);
    if (path.empty())
        return nullptr;
    UINT oldMode = SetErrorMode(SEM_NOOPENFILEERRORBOX | SEM_FAILCRITICALERRORS);
    HINSTANCE library = LoadLibraryA(path.c_str());
    SetErrorMode(oldMode);
    return library;
}

void WINAPI KpidLibraryFree(WORD, HINSTANCE library)
{
    if (library != nullptr)
        FreeLibrary(library);
}

} // extern "C"
