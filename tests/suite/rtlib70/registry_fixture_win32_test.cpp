// The registry fixture puts back what a test changed.
#include "tests/support/registry_fixture.h"

#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

namespace {

const std::string kKey = std::string(KPID_PIDS_KEY) + "\\FixtureCheck";
const std::string kInner = kKey + "\\Inner\\Deepest";

TEST(RegistryFixture, KeysItCreatesGoAgainWithWhatProgramsAddedToThem)
{
    ASSERT_FALSE(RegistryFixture::keyExists(HKEY_LOCAL_MACHINE, kKey)) << "the key is the test's own";
    {
        RegistryFixture outer;
        outer.setString(HKEY_LOCAL_MACHINE, kKey, "Marker", "kept");
        {
            RegistryFixture registry;
            registry.setString(HKEY_LOCAL_MACHINE, kInner, "US", "path");
            EXPECT_EQ(RegistryFixture::readString(HKEY_LOCAL_MACHINE, kInner, "US"), "path");
            HKEY added;
            RegCreateKeyA(HKEY_LOCAL_MACHINE, (kInner + "\\ByTheProgram").c_str(), &added);
            RegCloseKey(added);
        }
        EXPECT_FALSE(RegistryFixture::keyExists(HKEY_LOCAL_MACHINE, kKey + "\\Inner"));
        EXPECT_EQ(RegistryFixture::readString(HKEY_LOCAL_MACHINE, kKey, "Marker"), "kept")
            << "the key that stood before stays with its values";
    }
    EXPECT_FALSE(RegistryFixture::keyExists(HKEY_LOCAL_MACHINE, kKey));
}

TEST(RegistryFixture, ValuesGetBackTheirTypeAndDataOrGo)
{
    RegistryFixture outer;
    outer.setString(HKEY_LOCAL_MACHINE, kKey, "Text", "before");
    outer.setDword(HKEY_LOCAL_MACHINE, kKey, "Number", 7);
    {
        RegistryFixture registry;
        registry.setDword(HKEY_LOCAL_MACHINE, kKey, "Text", 1);
        registry.setString(HKEY_LOCAL_MACHINE, kKey, "Text", "twice");
        registry.removeValue(HKEY_LOCAL_MACHINE, kKey, "Number");
        registry.setValue(HKEY_LOCAL_MACHINE, kKey, "New", REG_BINARY, {1, 0, 0, 0});
        EXPECT_EQ(RegistryFixture::readString(HKEY_LOCAL_MACHINE, kKey, "Text"), "twice");
        EXPECT_EQ(RegistryFixture::readDword(HKEY_LOCAL_MACHINE, kKey, "Number"), std::nullopt);
        EXPECT_EQ(RegistryFixture::readDword(HKEY_LOCAL_MACHINE, kKey, "New"), 1u) << "4 binary bytes read as a number";
    }
    EXPECT_EQ(RegistryFixture::readString(HKEY_LOCAL_MACHINE, kKey, "Text"), "before");
    EXPECT_EQ(RegistryFixture::readDword(HKEY_LOCAL_MACHINE, kKey, "Number"), 7u);
    EXPECT_EQ(RegistryFixture::readDword(HKEY_LOCAL_MACHINE, kKey, "New"), std::nullopt);
}

TEST(RegistryFixture, ARemovedKeyComesBackWithItsValuesAndSubkeys)
{
    RegistryFixture outer;
    outer.setString(HKEY_LOCAL_MACHINE, kKey, "Top", "top");
    outer.setDword(HKEY_LOCAL_MACHINE, kInner, "Deep", 42);
    {
        RegistryFixture registry;
        registry.removeKey(HKEY_LOCAL_MACHINE, kKey);
        EXPECT_FALSE(RegistryFixture::keyExists(HKEY_LOCAL_MACHINE, kKey));
        registry.setString(HKEY_LOCAL_MACHINE, kKey, "Top", "changed in the test");
    }
    EXPECT_EQ(RegistryFixture::readString(HKEY_LOCAL_MACHINE, kKey, "Top"), "top");
    EXPECT_EQ(RegistryFixture::readDword(HKEY_LOCAL_MACHINE, kInner, "Deep"), 42u);
}

} // namespace
