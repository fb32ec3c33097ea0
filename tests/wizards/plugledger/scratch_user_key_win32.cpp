#include "tests/wizards/plugledger/scratch_user_key.h"

#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

namespace {

constexpr char kScratchPath[] = "Software\\XTTests\\plugledger";

}

ScratchUserKey::ScratchUserKey()
{
    Redirect();
}

ScratchUserKey::~ScratchUserKey()
{
    Restore();
}

void ScratchUserKey::Clear()
{
    Restore();
    Redirect();
}

void ScratchUserKey::Redirect()
{
    SHDeleteKeyA(HKEY_CURRENT_USER, kScratchPath);
    EXPECT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, kScratchPath, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key,
                              nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, m_key), ERROR_SUCCESS);
}

void ScratchUserKey::Restore()
{
    RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
    RegCloseKey(m_key);
    m_key = nullptr;
    SHDeleteKeyA(HKEY_CURRENT_USER, kScratchPath);
}

bool KeyExists(const std::string& path)
{
    return RegistryFixture::keyExists(HKEY_CURRENT_USER, path);
}

namespace {

void Store(const std::string& path, const std::string& name, DWORD type, const void* data, DWORD size)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    EXPECT_EQ(RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
    RegCloseKey(key);
}

}

void StoreString(const std::string& path, const std::string& name, const std::string& text)
{
    Store(path, name, REG_SZ, text.c_str(), static_cast<DWORD>(text.size() + 1));
}

void StoreDword(const std::string& path, const std::string& name, DWORD value)
{
    Store(path, name, REG_DWORD, &value, sizeof value);
}

StoredValue ReadStored(const std::string& path, const std::string& name)
{
    StoredValue stored;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return stored;
    char buffer[2048];
    DWORD size = sizeof buffer;
    if (RegQueryValueExA(key, name.c_str(), nullptr, &stored.type, reinterpret_cast<BYTE*>(buffer), &size) ==
        ERROR_SUCCESS) {
        stored.exists = true;
        stored.bytes.assign(buffer, size);
    }
    RegCloseKey(key);
    return stored;
}
