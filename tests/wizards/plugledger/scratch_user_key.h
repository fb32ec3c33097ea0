#pragma once
// HKEY_CURRENT_USER redirected, for the life of the object, to an empty
// scratch key that is deleted afterwards, so the tests never see or touch
// the real lists of extension libraries. One at a time: the redirect does
// not nest.
#include <windows.h>

#include <string>

class ScratchUserKey
{
public:
    ScratchUserKey();
    ~ScratchUserKey();
    ScratchUserKey(const ScratchUserKey&) = delete;
    ScratchUserKey& operator=(const ScratchUserKey&) = delete;

    // Everything stored so far goes, for another case on an empty key.
    void Clear();

private:
    void Redirect();  // to a new, empty scratch key
    void Restore();   // to the real key, the scratch one deleted

    HKEY m_key = nullptr;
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
