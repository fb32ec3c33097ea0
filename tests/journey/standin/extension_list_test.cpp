/*
 * Writes extension values into the registry and checks which of them ReadExtensionList returns,
 * and in what order.
 */
#include "suite/wordprocessor/extension_list.h"

#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

namespace {

// Joins name and path so that one comparison covers both and a failure prints readable text.
std::vector<std::string> Names(const std::vector<ListedExtension>& list)
{
    std::vector<std::string> names;
    for (const ListedExtension& listed : list)
        names.push_back(listed.valueName + "=" + listed.path);
    return names;
}

TEST(ExtensionList, NamesTheUsableValuesOfDll1ToDll16InNumberOrder)
{
    RegistryFixture registry;
    // Cleared first, so that entries already on the machine cannot turn up in the result.
    registry.removeKey(HKEY_CURRENT_USER, kExtensionListKey);
    // A path of 254 characters is still accepted, while one of 255 is passed over.
    std::string longest(254, 'a');
    std::string tooLong(255, 'b');
    registry.setString(HKEY_CURRENT_USER, kExtensionListKey, "DLL16", "C:\\last.dll");
    registry.setString(HKEY_CURRENT_USER, kExtensionListKey, "DLL3", "C:\\third.dll");
    registry.setString(HKEY_CURRENT_USER, kExtensionListKey, "DLL1", "C:\\first.dll");
    registry.setString(HKEY_CURRENT_USER, kExtensionListKey, "DLL2", "");
    // A number instead of a string, which must be skipped like the empty DLL2.
    registry.setDword(HKEY_CURRENT_USER, kExtensionListKey, "DLL4", 7);
    registry.setString(HKEY_CURRENT_USER, kExtensionListKey, "DLL5", tooLong);
    registry.setString(HKEY_CURRENT_USER, kExtensionListKey, "DLL6", longest);
    // DLL17 lies past the last number and DLL01 is not the spelling of DLL1, so neither may
    // appear.
    registry.setString(HKEY_CURRENT_USER, kExtensionListKey, "DLL17", "C:\\beyond.dll");
    registry.setString(HKEY_CURRENT_USER, kExtensionListKey, "DLL01", "C:\\padded.dll");

    EXPECT_EQ(Names(ReadExtensionList()), (std::vector<std::string>{"DLL1=C:\\first.dll", "DLL3=C:\\third.dll",
                                                                     "DLL6=" + longest, "DLL16=C:\\last.dll"}));
}

TEST(ExtensionList, IsEmptyWithoutTheKey)
{
    RegistryFixture registry;
    registry.removeKey(HKEY_CURRENT_USER, kExtensionListKey);
    EXPECT_TRUE(ReadExtensionList().empty());
}

}
