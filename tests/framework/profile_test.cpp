#include "framework_fixture.h"

#include <gtest/gtest.h>

#include <shlwapi.h>

#include <string>

namespace {
class Profile : public ::testing::Test
{
protected:
    void SetUp() override { ClearFrameworkProfile(); }
    void TearDown() override { ClearFrameworkProfile(); }

    void Store(LPCSTR entry, DWORD type, const void* data, DWORD size)
    {
        ASSERT_EQ(SHSetValueA(HKEY_CURRENT_USER, "Software\\QDV\\FrameworkTests\\Section", entry, type, data, size),
                  static_cast<DWORD>(ERROR_SUCCESS));
    }
    CWinApp& app = FrameworkApp();
};

TEST_F(Profile, IntegersAndStringsRoundTrip)
{
    EXPECT_EQ(app.GetProfileInt("Section", "Number", 42), 42u);
    EXPECT_EQ(app.GetProfileString("Section", "Text", "fallback").str(), "fallback");
    ASSERT_TRUE(app.WriteProfileInt("Section", "Number", -3));
    ASSERT_TRUE(app.WriteProfileString("Section", "Text", "C:\\R&D\\a b.lxd"));
    EXPECT_EQ(static_cast<int>(app.GetProfileInt("Section", "Number", 42)), -3);
    EXPECT_EQ(app.GetProfileString("Section", "Text").str(), "C:\\R&D\\a b.lxd");

    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    SHGetValueA(HKEY_CURRENT_USER, "Software\\QDV\\FrameworkTests\\Section", "Number", &type, &value, &size);
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
}

TEST_F(Profile, DeletingAValueSaysWhetherThereWasOne)
{
    app.WriteProfileString("Section", "Gone", "x");
    EXPECT_TRUE(app.DeleteProfileValue("Section", "Gone"));
    EXPECT_FALSE(app.DeleteProfileValue("Section", "Gone"));
    EXPECT_FALSE(app.DeleteProfileValue("No Section", "Gone"));
}

TEST_F(Profile, ValuesOfAnotherTypeOrSizeReadAsTheDefault)
{
    Store("Text as number", REG_SZ, "12", 3);
    const BYTE shortValue[2] = {1, 2};
    Store("Short", REG_DWORD, shortValue, sizeof shortValue);
    const BYTE longValue[8] = {1, 0, 0, 0, 2, 0, 0, 0};
    Store("Long", REG_BINARY, longValue, sizeof longValue);
    DWORD number = 5;
    Store("Number as text", REG_DWORD, &number, sizeof number);
    EXPECT_EQ(app.GetProfileInt("Section", "Text as number", 9), 9u);
    EXPECT_EQ(app.GetProfileInt("Section", "Short", 9), 9u);
    EXPECT_EQ(app.GetProfileInt("Section", "Long", 9), 9u);
    EXPECT_EQ(app.GetProfileString("Section", "Number as text", "d").str(), "d");
}

TEST_F(Profile, StringsOfAnyLengthAndWithoutTheirZeroReadWhole)
{
    std::string longText(5000, 'q');
    Store("Long", REG_SZ, longText.c_str(), static_cast<DWORD>(longText.size() + 1));
    EXPECT_EQ(app.GetProfileString("Section", "Long").str(), longText);
    Store("Unended", REG_SZ, "abc", 3);
    EXPECT_EQ(app.GetProfileString("Section", "Unended").str(), "abc");
}
}
