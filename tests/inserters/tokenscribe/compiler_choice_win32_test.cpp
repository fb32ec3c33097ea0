#include "inserters/tokenscribe/compiler_choice.h"

#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<BYTE> Dword(DWORD value)
{
    const BYTE* bytes = reinterpret_cast<const BYTE*>(&value);
    return std::vector<BYTE>(bytes, bytes + sizeof value);
}

DWORD StoredType()
{
    HKEY key = nullptr;
    DWORD type = REG_NONE;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY, 0, KEY_QUERY_VALUE, &key) == ERROR_SUCCESS) {
        RegQueryValueExA(key, COMPILER_CHOICE_VALUE, nullptr, &type, nullptr, nullptr);
        RegCloseKey(key);
    }
    return type;
}

TEST(CompilerType, OnlyAStoredNumberOfOneOfTheThreeCompilersIsAChoice)
{
    struct Case
    {
        const char* what;
        DWORD type;
        std::vector<BYTE> data;
        int expect;
    };
    const Case cases[] = {
        {"Visual C++", REG_DWORD, Dword(100), 100},
        {"Borland C++", REG_DWORD, Dword(101), 101},
        {"Delphi", REG_DWORD, Dword(102), 102},
        {"below the three", REG_DWORD, Dword(99), 0},
        {"above the three", REG_DWORD, Dword(103), 0},
        {"no choice yet", REG_DWORD, Dword(0), 0},
        {"a text", REG_SZ, {'1', '0', '1', 0}, 0},
        {"bytes of a number", REG_BINARY, Dword(101), 0},
        {"too short", REG_BINARY, {101, 0}, 0},
    };
    for (const Case& row : cases) {
        RegistryFixture registry;
        registry.setValue(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY, COMPILER_CHOICE_VALUE, row.type, row.data);
        EXPECT_EQ(ReadCompilerType(), row.expect) << row.what;
    }
}

TEST(CompilerType, IsNoneWithoutTheKeyAndIsWrittenAsANumber)
{
    RegistryFixture registry;
    registry.removeKey(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY);
    EXPECT_EQ(ReadCompilerType(), 0);

    ASSERT_TRUE(WriteCompilerType(kCompilerDelphi));
    EXPECT_EQ(RegistryFixture::readDword(HKEY_LOCAL_MACHINE, COMPILER_CHOICE_KEY, COMPILER_CHOICE_VALUE),
              std::optional<DWORD>(102));
    EXPECT_EQ(StoredType(), static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(ReadCompilerType(), kCompilerDelphi);
}

}
