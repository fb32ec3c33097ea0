// KpidLibraryLoad finds an application's command library through the
// registry: HKLM\Software\Brindle\Runetalk\7\PIDs\<application>, the value
// named after the language.
#include "command_libraries.h"

#include "tests/support/registry_fixture.h"

#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

namespace {

const std::string kLexaroKey = std::string(KPID_PIDS_KEY) + "\\Lexaro";
const std::string kVizmoraKey = std::string(KPID_PIDS_KEY) + "\\Vizmora";

// True when the module of that file is loaded in this process.
bool IsLoaded(const std::string& file)
{
    return GetModuleHandleA(BesideProgram(file).c_str()) != nullptr;
}

TEST(LibraryLoad, EachApplicationGetsTheLibraryItsValueNames)
{
    RegistryFixture registry;
    registry.setString(HKEY_LOCAL_MACHINE, kLexaroKey, "US", BesideProgram(LEXARO_LIBRARY));
    registry.setString(HKEY_LOCAL_MACHINE, kVizmoraKey, "US", BesideProgram(VIZMORA_LIBRARY));

    HINSTANCE lexaro = KpidLibraryLoad("Lexaro", "US");
    HINSTANCE vizmora = KpidLibraryLoad("Vizmora", "US");
    EXPECT_EQ(lexaro, GetModuleHandleA(BesideProgram(LEXARO_LIBRARY).c_str()));
    EXPECT_EQ(vizmora, GetModuleHandleA(BesideProgram(VIZMORA_LIBRARY).c_str()));
    ASSERT_NE(lexaro, nullptr);
    ASSERT_NE(vizmora, nullptr);

    KPIDCOMMAND tableCreate = KpidCommandFindByName(lexaro, 0, L"TableCreate");
    EXPECT_NE(tableCreate, nullptr);
    EXPECT_EQ(KpidCommandFindByName(vizmora, 0, L"TableCreate"), nullptr);
    KpidCommandRelease(tableCreate);

    KpidLibraryFree(0, lexaro);
    KpidLibraryFree(0, vizmora);
    EXPECT_FALSE(IsLoaded(LEXARO_LIBRARY));
    EXPECT_FALSE(IsLoaded(VIZMORA_LIBRARY));
}

TEST(LibraryLoad, EachLoadTakesAReferenceThatOneFreeGivesBack)
{
    RegistryFixture registry;
    registry.setString(HKEY_LOCAL_MACHINE, kLexaroKey, "US", BesideProgram(LEXARO_LIBRARY));

    HINSTANCE first = KpidLibraryLoad("Lexaro", "US");
    HINSTANCE second = KpidLibraryLoad("Lexaro", "US");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    KpidLibraryFree(GlobalFindAtomA("Lexaro"), first);
    EXPECT_TRUE(IsLoaded(LEXARO_LIBRARY));
    KpidLibraryFree(0, second);
    EXPECT_FALSE(IsLoaded(LEXARO_LIBRARY));
    KpidLibraryFree(0, nullptr);
}

TEST(LibraryLoad, NothingWithoutAUsableRegistryEntry)
{
    RegistryFixture registry;
    registry.removeKey(HKEY_LOCAL_MACHINE, kLexaroKey);
    EXPECT_EQ(KpidLibraryLoad("Lexaro", "US"), nullptr) << "no key";

    registry.setString(HKEY_LOCAL_MACHINE, kLexaroKey, "DE", BesideProgram(LEXARO_LIBRARY));
    EXPECT_EQ(KpidLibraryLoad("Lexaro", "US"), nullptr) << "no value of the language";

    registry.setDword(HKEY_LOCAL_MACHINE, kLexaroKey, "US", 1);
    EXPECT_EQ(KpidLibraryLoad("Lexaro", "US"), nullptr) << "a value that is no text";

    registry.setString(HKEY_LOCAL_MACHINE, kLexaroKey, "US", BesideProgram("missing_commands.dll"));
    EXPECT_EQ(KpidLibraryLoad("Lexaro", "US"), nullptr) << "a file that is not there";

    registry.setString(HKEY_LOCAL_MACHINE, kLexaroKey, "US", BesideProgram(LEXARO_LIBRARY));
    EXPECT_EQ(KpidLibraryLoad("", "US"), nullptr) << "no application";
    EXPECT_EQ(KpidLibraryLoad(nullptr, "US"), nullptr);
    EXPECT_EQ(KpidLibraryLoad("Lexaro", nullptr), nullptr);
    EXPECT_FALSE(IsLoaded(LEXARO_LIBRARY));
}

} // namespace
