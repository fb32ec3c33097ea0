#pragma once
// HKEY_CURRENT_USER redirected, for the life of the object, to an empty
// scratch key that is deleted afterwards, so the tests never see or touch
// the real lists of extension libraries.
#include <windows.h>

#include <string>

class ScratchUserKey
{
public:
    ScratchUserKey();
    ~ScratchUserKey();
    ScratchUserKey(const ScratchUserKey&) = delete;
    ScratchUserKey& operator=(const ScratchUserKey&) = delete;
};

// Helpers on the redirected HKEY_CURRENT_USER.
bool KeyExists(const std::string& path);
void StoreString(const std::string& path, const std::string& name, const std::string& text);
void StoreDword(const std::string& path, const std::string& name, DWORD value);
struct StoredValue
{
    bool exists = false;
    DWORD type = REG_NONE;
    std::string bytes;
};
StoredValue ReadStored(const std::string& path, const std::string& name);
