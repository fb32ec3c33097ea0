#pragma once
// Registry values set or removed for one test and put back at its end, in
// the reverse order: a value that existed gets its old type and data again,
// a value that did not is deleted, a key the fixture had to create is deleted
// with all it holds then, and a key removed for the test comes back as it was.
// Keys are paths below a root ("Software\\Brindle\\KDLegacy"). The keys are
// shared by every process of the Wine server: test programs that use them
// take a LOCKS resource.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class RegistryFixture
{
public:
    RegistryFixture() = default;
    ~RegistryFixture();
    RegistryFixture(const RegistryFixture&) = delete;
    RegistryFixture& operator=(const RegistryFixture&) = delete;

    void setString(HKEY root, const std::string& key, const std::string& name, const std::string& value);
    void setDword(HKEY root, const std::string& key, const std::string& name, DWORD value);
    void setValue(HKEY root, const std::string& key, const std::string& name, DWORD type,
                  const std::vector<BYTE>& data);
    // The value is absent during the test.
    void removeValue(HKEY root, const std::string& key, const std::string& name);
    // The key, its values and subkeys are absent during the test.
    void removeKey(HKEY root, const std::string& key);

    // Reading what a program wrote.
    static bool keyExists(HKEY root, const std::string& key);
    static std::optional<std::string> readString(HKEY root, const std::string& key, const std::string& name);
    static std::optional<DWORD> readDword(HKEY root, const std::string& key, const std::string& name);

private:
    void createKey(HKEY root, const std::string& key);

    std::vector<std::function<void()>> m_undo;
};
