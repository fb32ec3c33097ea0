#include "wizards/plugledger/registry_values.h"

#include "forms/message_dialogs.h"

#include <cstring>

namespace plugledger {

namespace {

HKEY OpenKey(HKEY root, const std::string& path, REGSAM access)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(root, path.c_str(), 0, access, &key) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

LONG CreateKeyWithStatus(HKEY root, const std::string& path, HKEY& key)
{
    key = nullptr;
    return RegCreateKeyExA(root, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                           nullptr);
}

}

HKEY OpenKeyForRead(HKEY root, const std::string& path)
{
    return OpenKey(root, path, KEY_READ);
}

HKEY OpenKeyForWrite(HKEY root, const std::string& path)
{
    return OpenKey(root, path, KEY_WRITE);
}

HKEY CreateKey(HKEY root, const std::string& path)
{
    HKEY key = nullptr;
    return CreateKeyWithStatus(root, path, key) == ERROR_SUCCESS ? key : nullptr;
}

LONG SetStringValue(HKEY root, const std::string& path, const std::string& name, const std::string& text)
{
    HKEY key = OpenKeyForWrite(root, path);
    if (key == nullptr) {
        // The failed create's own error: 0 would read as success.
        LONG status = CreateKeyWithStatus(root, path, key);
        if (status != ERROR_SUCCESS) {
            forms::ShowMessage("Couldn't create the key: " + path);
            return status;
        }
    }
    LONG status = RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                 static_cast<DWORD>(text.size() + 1));
    if (status != ERROR_SUCCESS)
        forms::ShowMessage("Error setting the value");
    RegCloseKey(key);
    return status;
}

std::string GetStringValue(HKEY root, const std::string& path, const std::string& name)
{
    HKEY key = OpenKeyForRead(root, path);
    if (key == nullptr) {
        forms::ShowMessage("Couldn't open the key: " + path);
        return "";
    }
    char buffer[kMaxEntryLength + 2] = "";
    DWORD type = REG_NONE;
    DWORD size = kMaxEntryLength + 1;
    LONG status = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ)
        return "";
    // A value stored without its zero still ends inside the buffer.
    buffer[size] = '\0';
    if (std::strlen(buffer) > static_cast<size_t>(kMaxEntryLength))
        return "";
    return buffer;
}

bool DeleteValue(HKEY root, const std::string& path, const std::string& name)
{
    HKEY key = OpenKeyForWrite(root, path);
    if (key == nullptr) {
        forms::ShowMessage("Couldn't open the key: " + path);
        return false;
    }
    LONG status = RegDeleteValueA(key, name.c_str());
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

bool ValueIsFree(HKEY root, const std::string& path, const std::string& name)
{
    HKEY key = OpenKeyForRead(root, path);
    if (key == nullptr)
        return true;
    DWORD type = REG_NONE;
    DWORD size = 0;
    LONG status = RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size);
    RegCloseKey(key);
    if (status == ERROR_FILE_NOT_FOUND)
        return true;
    return status == ERROR_SUCCESS && type == REG_SZ && size <= 1;
}

}
