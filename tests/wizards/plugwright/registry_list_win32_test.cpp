// Item n of a ';' list in an HKLM string value, read through a 512-byte buffer.
#include "wizards/plugwright/registry_list.h"

#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

namespace plugwright {
namespace {

const char kKey[] = "Software\\XTTests\\plugwright";

TEST(RegistryList, ItemsOfTheListAndWhatGivesNothing)
{
    RegistryFixture registry;
    registry.setString(HKEY_LOCAL_MACHINE, kKey, "list", "a;b;c");
    registry.setString(HKEY_LOCAL_MACHINE, kKey, "single", "C:\\shared");
    registry.setString(HKEY_LOCAL_MACHINE, kKey, "fits", std::string(511, 'x'));
    registry.setString(HKEY_LOCAL_MACHINE, kKey, "long", std::string(512, 'x'));
    // 512 bytes with no terminator of their own: cut at the buffer's end.
    registry.setValue(HKEY_LOCAL_MACHINE, kKey, "unterminated", REG_SZ, std::vector<BYTE>(512, 'y'));
    struct Row
    {
        const char* key;
        const char* value;
        int item;
        std::string expected;
    } rows[] = {
        {kKey, "list", 0, "a"},
        {kKey, "list", 1, "b"},
        {kKey, "list", 2, "c"},
        {kKey, "list", 3, ""},
        {kKey, "single", 0, "C:\\shared"},
        {kKey, "fits", 0, std::string(511, 'x')},
        {kKey, "long", 0, ""},
        {kKey, "unterminated", 0, std::string(512, 'y')},
        {kKey, "missing", 0, ""},
        {"Software\\XTTests\\plugwright\\none", "list", 0, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ReadRegistryListItem(row.key, row.value, row.item), row.expected) << row.value << " " << row.item;
}

}
}
