/*
 * Exercises the search for shared libraries in a folder named by a registry value: reading the
 * value, loading a library while that folder is current, and LoadCmdInsDll, which tries the plain
 * name first. A RegistryFixture sets up the registry for each call. Loading changes the current
 * folder of the whole process, so the tests compare it before and after. BoxCatcher collects
 * message boxes, which tells a silent failure from a reported one.
 */
#include "suitelink/binding/shared_code_folder.h"

#include "tests/support/box_catcher.h"
#include "tests/support/program_folder.h"
#include "tests/support/registry_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string CurrentFolder()
{
    char folder[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof folder, folder);
    return folder;
}

// The fixtures' stand-in for the shared-code folder, beside the test program.
std::string FixtureFolder()
{
    return TestProgramFolder() + "\\suitelink_shared";
}

std::vector<BYTE> Bytes(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

struct FolderValueCase
{
    const char* what;
    DWORD type;
    std::vector<BYTE> data;
    DWORD size;
    BOOL expectRead;
    const char* expectText;
};

TEST(ReadSharedCodeFolder, ReadsOnlyAStringThatFitsAndAlwaysTerminatesIt)
{
    // A string built with an explicit length, such as the 8 bytes of 1234567, carries its
    // terminating zero into the registry data, while Bytes("abc") stores three bytes without one.
    // In a buffer of 8, seven characters and a terminator just fit; eight characters without one
    // leave no room for the zero that has to be added, so that read fails.
    const FolderValueCase cases[] = {
        {"a terminated string", REG_SZ, Bytes(std::string("C:\\Suite", 9)), 157, TRUE, "C:\\Suite"},
        {"an expandable string", REG_EXPAND_SZ, Bytes(std::string("C:\\S", 5)), 157, TRUE, "C:\\S"},
        {"a string filling the buffer with its terminator", REG_SZ, Bytes(std::string("1234567", 8)), 8, TRUE,
         "1234567"},
        {"a string stored without a terminator", REG_SZ, Bytes("abc"), 8, TRUE, "abc"},
        {"a string filling the buffer without a terminator", REG_SZ, Bytes("12345678"), 8, FALSE, ""},
        {"a string longer than the buffer", REG_SZ, Bytes(std::string("123456789", 10)), 8, FALSE, ""},
        {"a number", REG_DWORD, {1, 0, 0, 0}, 157, FALSE, ""},
        {"binary bytes", REG_BINARY, Bytes("C:\\S"), 157, FALSE, ""},
    };
    for (const FolderValueCase& row : cases) {
        RegistryFixture registry;
        registry.setValue(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, SHARED_CODE_VALUE, row.type, row.data);
        // Filled with x, so that a terminator the function did not write, or a buffer it left
        // untouched on failure, shows up in the comparison.
        std::string buffer(row.size, 'x');
        EXPECT_EQ(ReadSharedCodeFolder(&buffer[0], row.size), row.expectRead) << row.what;
        EXPECT_STREQ(buffer.c_str(), row.expectText) << row.what;
    }
}

TEST(ReadSharedCodeFolder, AMissingKeyIsCreatedEmpty)
{
    RegistryFixture registry;
    registry.removeKey(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY);
    // A failed read has to empty the buffer, so that a caller who ignores the result does not go
    // on with old text.
    char buffer[kSharedFolderSize] = "stale";
    EXPECT_FALSE(ReadSharedCodeFolder(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(RegistryFixture::keyExists(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY));
}

TEST(LoadFromSharedCodeFolder, FindsTheLibraryAndWhatItImportsThereAndPutsTheCurrentFolderBack)
{
    RegistryFixture registry;
    registry.setString(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, SHARED_CODE_VALUE, FixtureFolder());
    std::string before = CurrentFolder();
    char folder[kSharedFolderSize] = "";

    HINSTANCE library = LoadFromSharedCodeFolder("SBFOLD70.DLL", sizeof folder, folder);

    ASSERT_NE(library, nullptr);
    EXPECT_EQ(CurrentFolder(), before);
    // The caller's buffer receives the folder that was used; the other tests leave this argument
    // out.
    EXPECT_EQ(folder, FixtureFolder());
    auto value = reinterpret_cast<int (*)()>(GetProcAddress(library, "SbDependValue"));
    ASSERT_NE(value, nullptr);
    // SbDependValue adds 1 to the 42 that SbLeafValue returns from a second library, so 43 shows
    // that the import was found in the folder too.
    EXPECT_EQ(value(), 43);
    FreeLibrary(library);
}

TEST(LoadFromSharedCodeFolder, FailsSilentlyWithNoFolderToGoTo)
{
    // The null entry stands for a registry without the value, the other for a folder that cannot
    // be made current.
    const char* const folderValues[] = {nullptr, "C:\\no such folder"};
    for (const char* folderValue : folderValues) {
        RegistryFixture registry;
        if (folderValue != nullptr)
            registry.setString(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, SHARED_CODE_VALUE, folderValue);
        else
            registry.removeValue(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, SHARED_CODE_VALUE);
        std::string before = CurrentFolder();
        BoxCatcher boxes;

        EXPECT_EQ(LoadFromSharedCodeFolder("SBFOLD70.DLL"), nullptr) << (folderValue ? folderValue : "no value");
        EXPECT_EQ(CurrentFolder(), before);
        EXPECT_TRUE(boxes.boxes().empty());
    }
}

// A current folder that does not fit the buffer could not be made current
// again: the load is refused before the folder is left.
TEST(LoadFromSharedCodeFolder, RefusesWhenTheCurrentFolderWouldNotComeBack)
{
    std::string fixture = FixtureFolder();
    std::string deeper = fixture + "\\deeper";
    CreateDirectoryA(deeper.c_str(), nullptr);
    std::string before = CurrentFolder();
    ASSERT_TRUE(SetCurrentDirectoryA(deeper.c_str()));
    RegistryFixture registry;
    registry.setString(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, SHARED_CODE_VALUE, fixture);

    // The size is just enough for the registry's folder and its terminator, but the current folder
    // is longer by the seven characters of \deeper. So the refusal comes from the current folder,
    // not from the registry value.
    HINSTANCE library = LoadFromSharedCodeFolder("SBFOLD70.DLL", static_cast<DWORD>(fixture.size() + 1));

    EXPECT_EQ(library, nullptr);
    EXPECT_EQ(CurrentFolder(), deeper);
    // Windows does not remove a folder that is some process's current one, so the test leaves it
    // first.
    SetCurrentDirectoryA(before.c_str());
    RemoveDirectoryA(deeper.c_str());
}

struct CmdInsCase
{
    const char* what;
    // The file name without its 70.DLL ending: SBFOLD stands for SBFOLD70.DLL.
    const char* stem;
    bool folderInRegistry;
    bool expectLoaded;
    std::vector<CaughtBox> expectBoxes;
};

TEST(LoadCmdInsDll, TriesThePlainNameThenTheSharedCodeFolderThenSaysSo)
{
    // The two failing rows expect the same text, which names CMDINS70.DLL although the stem asked
    // for is SBNONE.
    const CmdInsCase cases[] = {
        {"beside the program", "SBPLAIN", false, true, {}},
        {"only in the shared-code folder", "SBFOLD", true, true, {}},
        {"nowhere", "SBNONE", true, false, {{"", "Unable to locate or load CMDINS70.DLL."}}},
        {"nowhere, and no folder", "SBNONE", false, false, {{"", "Unable to locate or load CMDINS70.DLL."}}},
    };
    for (const CmdInsCase& row : cases) {
        RegistryFixture registry;
        // Otherwise a key already present could supply a folder to the rows that are meant to have
        // none.
        registry.removeKey(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY);
        if (row.folderInRegistry)
            registry.setString(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, SHARED_CODE_VALUE, FixtureFolder());
        std::string before = CurrentFolder();
        // The box is system-modal: under Wine its texts arrive after it activates.
        BoxCatcher boxes(BoxReading::InItsLoop);

        HINSTANCE library = LoadCmdInsDll(row.stem);

        EXPECT_EQ(library != nullptr, row.expectLoaded) << row.what;
        EXPECT_EQ(boxes.boxes(), row.expectBoxes) << row.what;
        EXPECT_EQ(CurrentFolder(), before) << row.what;
        if (library != nullptr)
            FreeLibrary(library);
    }
}

TEST(LoadCmdInsDll, ALibraryFoundByPlainNameReadsNoRegistry)
{
    RegistryFixture registry;
    // The key has to be absent beforehand, or finding it absent at the end would prove nothing
    // about the load.
    registry.removeKey(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY);
    HINSTANCE library = LoadCmdInsDll("SBPLAIN");
    ASSERT_NE(library, nullptr);
    // Reading the folder would have created the key.
    EXPECT_FALSE(RegistryFixture::keyExists(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY));
    FreeLibrary(library);
}

}
