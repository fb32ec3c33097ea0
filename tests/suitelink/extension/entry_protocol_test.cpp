/*
 * Checks the version number an extension reports and how its menu object is taken from a token.
 */
#include "suitelink/extension/entry_protocol.h"

#include <gtest/gtest.h>

namespace {
TEST(EntryProtocol, VersionCarriesTheLowHalfOfTheModuleHandle)
{
    EXPECT_EQ(ExtensionVersion(reinterpret_cast<HINSTANCE>(0x10000000)), 1u);
    // The low word 0x1234 moves into the high word, above the 1; 0x10000000 has a low word of zero
    // and leaves plain 1.
    EXPECT_EQ(ExtensionVersion(reinterpret_cast<HINSTANCE>(0x6A2B1234)), 0x12340001u);
}

TEST(EntryProtocol, TheMenuObjectIsTheFirstEntryOfTheMenuLoadToken)
{
    TOKENDATA token = {};
    KMENUOBJECT menu = {};
    token.DataBlock[0].uData.lpvPtr = &menu;
    EXPECT_EQ(MenuObjectOf(&token), nullptr) << "a token without parameters carries none";
    token.dwParmCount = 1;
    EXPECT_EQ(MenuObjectOf(&token), &menu);
    EXPECT_EQ(MenuObjectOf(nullptr), nullptr);
}
}
