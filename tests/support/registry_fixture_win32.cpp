/*
 * Changes the registry for a test and keeps a stack of undo steps, one pushed before each change
 * is made. A step holds copies of the root, the path and the earlier state, so it needs nothing
 * from the call that pushed it. The destructor runs the steps from last to first. The helpers
 * above the class members read, delete and write single values or whole key trees, and the static
 * readers go straight to the registry without touching the stack.
 */
#include "registry_fixture.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

struct StoredValue
{
    std::string name;
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
};

// A key as it stood, with everything below it.
struct StoredKey
{
    std::vector<StoredValue> values;
    std::vector<std::pair<std::string, StoredKey>> subkeys;
};

// Asks twice: first with no buffer for type and size, then for the data. A key that cannot be
// opened and a value that is not there both give nullopt, so callers cannot tell them apart.
std::optional<StoredValue> ReadValue(HKEY root, const std::string& key, const std::string& name)
{
    HKEY handle;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    StoredValue value{name, REG_NONE, {}};
    DWORD size = 0;
    LONG status = RegQueryValueExA(handle, name.c_str(), nullptr, &value.type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        value.data.resize(size);
        status = RegQueryValueExA(handle, name.c_str(), nullptr, &value.type, value.data.data(), &size);
        // The second call sets size to the bytes it copied, and the data is cut to that.
        value.data.resize(size);
    }
    RegCloseKey(handle);
    if (status != ERROR_SUCCESS)
        return std::nullopt;
    return value;
}

void WriteValue(HKEY handle, const StoredValue& value)
{
    // Wine looks at the byte after a string's data and, when it is 0, stores
    // that terminator too: a guard byte after the data keeps a value stored
    // without its terminator exactly as given, whatever lies beyond it.
    std::vector<BYTE> guarded(value.data);
    guarded.push_back('#');
    // The length passed is that of the data alone, so the guard is not stored: 3 bytes of data
    // make a buffer of 4 and a stored value of 3.
    RegSetValueExA(handle, value.name.c_str(), 0, value.type, guarded.data(),
                   static_cast<DWORD>(value.data.size()));
}

void DeleteValue(HKEY root, const std::string& key, const std::string& name)
{
    HKEY handle;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_SET_VALUE, &handle) != ERROR_SUCCESS)
        return;
    RegDeleteValueA(handle, name.c_str());
    RegCloseKey(handle);
}

// Collects the names before the caller acts on them. DeleteKey relies on this: with subkeys a and
// b, deleting a during the enumeration would move b to index 0, and index 1 would find nothing.
std::vector<std::string> SubkeyNames(HKEY handle)
{
    std::vector<std::string> names;
    char name[256];
    for (DWORD index = 0;; ++index) {
        // Set anew on each pass, because the call replaces the buffer size with the length of the
        // name found.
        DWORD length = sizeof name;
        if (RegEnumKeyExA(handle, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.emplace_back(name, length);
    }
    return names;
}

std::optional<StoredKey> ReadKey(HKEY root, const std::string& key)
{
    HKEY handle;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return std::nullopt;
    StoredKey stored;
    // Value names may have up to 16383 characters; this leaves room for the terminator.
    char name[16384];
    for (DWORD index = 0;; ++index) {
        DWORD length = sizeof name;
        if (RegEnumValueA(handle, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        if (auto value = ReadValue(handle, "", std::string(name, length)))
            stored.values.push_back(*value);
    }
    for (const std::string& subkey : SubkeyNames(handle))
        stored.subkeys.emplace_back(subkey, *ReadKey(handle, subkey));
    RegCloseKey(handle);
    return stored;
}

// RegDeleteKeyA refuses a key that still has subkeys, so the tree is deleted from the leaves up. A
// missing key is left at that, which lets undo steps run when the key has already gone.
void DeleteKey(HKEY root, const std::string& key)
{
    HKEY handle;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ | KEY_WRITE, &handle) != ERROR_SUCCESS)
        return;
    for (const std::string& subkey : SubkeyNames(handle))
        DeleteKey(handle, subkey);
    RegCloseKey(handle);
    RegDeleteKeyA(root, key.c_str());
}

// Creates the key, or opens it when it is there, then its values, then each subkey below the open
// handle. It adds and overwrites but removes nothing, so removeKey's undo step calls DeleteKey
// first.
void WriteKey(HKEY root, const std::string& key, const StoredKey& stored)
{
    HKEY handle;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr) != ERROR_SUCCESS)
        return;
    for (const StoredValue& value : stored.values)
        WriteValue(handle, value);
    for (const auto& [name, subkey] : stored.subkeys)
        WriteKey(handle, name, subkey);
    RegCloseKey(handle);
}

std::vector<BYTE> StringBytes(const std::string& text)
{
    // The + 1 takes in the terminator, which belongs to REG_SZ data: "ab" gives 3 bytes.
    return std::vector<BYTE>(text.c_str(), text.c_str() + text.size() + 1);
}

} // namespace

RegistryFixture::~RegistryFixture()
{
    // When one value is set twice, the second step puts back the first test value and the first
    // step, run last, puts back the original.
    for (auto undo = m_undo.rbegin(); undo != m_undo.rend(); ++undo)
        (*undo)();
}

void RegistryFixture::createKey(HKEY root, const std::string& key)
{
    // The outermost missing key along the path goes again at the end.
    std::string path;
    size_t start = 0;
    // Walks the path one part at a time. If Software exists and Software\Brindle does not, the
    // step is pushed for Software\Brindle and the loop stops, since deleting that key takes
    // KDLegacy with it. If every part exists, start ends up past key.size() and no step is pushed.
    while (start <= key.size()) {
        size_t end = key.find('\\', start);
        if (end == std::string::npos)
            end = key.size();
        path = key.substr(0, end);
        if (!keyExists(root, path)) {
            m_undo.push_back([root, path] { DeleteKey(root, path); });
            break;
        }
        start = end + 1;
    }
    HKEY handle;
    LONG status = RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &handle, nullptr);
    // A failed ASSERT_EQ returns from this function alone; setValue goes on to its own open, which
    // is asserted too.
    ASSERT_EQ(status, ERROR_SUCCESS) << "cannot create registry key " << key;
    RegCloseKey(handle);
}

void RegistryFixture::setString(HKEY root, const std::string& key, const std::string& name, const std::string& value)
{
    setValue(root, key, name, REG_SZ, StringBytes(value));
}

void RegistryFixture::setDword(HKEY root, const std::string& key, const std::string& name, DWORD value)
{
    // Takes the bytes as they lie in memory, the little-endian order of REG_DWORD: 1 becomes 01 00
    // 00 00.
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&value);
    setValue(root, key, name, REG_DWORD, std::vector<BYTE>(bytes, bytes + sizeof value));
}

void RegistryFixture::setValue(HKEY root, const std::string& key, const std::string& name, DWORD type,
                               const std::vector<BYTE>& data)
{
    // Must come first, as it saves the old value before anything is written. At the end the steps
    // run the other way round: a key created here is deleted first, and the value's step then
    // finds no key and returns.
    removeValue(root, key, name);
    createKey(root, key);
    HKEY handle;
    ASSERT_EQ(RegOpenKeyExA(root, key.c_str(), 0, KEY_SET_VALUE, &handle), ERROR_SUCCESS);
    WriteValue(handle, StoredValue{name, type, data});
    RegCloseKey(handle);
}

void RegistryFixture::removeValue(HKEY root, const std::string& key, const std::string& name)
{
    std::optional<StoredValue> before = ReadValue(root, key, name);
    m_undo.push_back([root, key, name, before] {
        // With no earlier value, whatever the test or the program under test has written under
        // this name is deleted.
        if (!before) {
            DeleteValue(root, key, name);
            return;
        }
        HKEY handle;
        if (RegOpenKeyExA(root, key.c_str(), 0, KEY_SET_VALUE, &handle) != ERROR_SUCCESS)
            return;
        WriteValue(handle, *before);
        RegCloseKey(handle);
    });
    DeleteValue(root, key, name);
}

void RegistryFixture::removeKey(HKEY root, const std::string& key)
{
    std::optional<StoredKey> before = ReadKey(root, key);
    m_undo.push_back([root, key, before] {
        // Clears the key first, so that values and subkeys written during the test do not remain
        // beside the restored ones. If there was no key before, this is the whole step.
        DeleteKey(root, key);
        if (before)
            WriteKey(root, key, *before);
    });
    DeleteKey(root, key);
}

// Tests by opening the key for queries, so a key that denies this access counts as missing.
bool RegistryFixture::keyExists(HKEY root, const std::string& key)
{
    HKEY handle;
    if (RegOpenKeyExA(root, key.c_str(), 0, KEY_QUERY_VALUE, &handle) != ERROR_SUCCESS)
        return false;
    RegCloseKey(handle);
    return true;
}

std::optional<std::string> RegistryFixture::readString(HKEY root, const std::string& key, const std::string& name)
{
    std::optional<StoredValue> value = ReadValue(root, key, name);
    if (!value || (value->type != REG_SZ && value->type != REG_EXPAND_SZ))
        return std::nullopt;
    std::string text(value->data.begin(), value->data.end());
    // Cuts at the first null: the bytes of "ab" with terminator read as "ab". Data without a null
    // is returned whole, because find then gives npos. REG_EXPAND_SZ text comes back with its
    // variables unexpanded.
    return text.substr(0, text.find('\0'));
}

std::optional<DWORD> RegistryFixture::readDword(HKEY root, const std::string& key, const std::string& name)
{
    std::optional<StoredValue> value = ReadValue(root, key, name);
    // The length decides, not the type: any value of exactly 4 bytes is read as a number.
    if (!value || value->data.size() != sizeof(DWORD))
        return std::nullopt;
    DWORD number;
    memcpy(&number, value->data.data(), sizeof number);
    return number;
}
