// knobshow.exe as a user meets it: started, failing to start, and its exports.
#include "knobshow_fixture.h"
#include "program_copy.h"


#include "samples/knobshow/resource.h"
#include "tests/support/child_process.h"
#include "tests/support/child_windows.h"
#include "tests/support/program_folder.h"
#include "tests/support/registry_fixture.h"

#include "suitelink/binding/shared_code_folder.h"

#include <gtest/gtest.h>

namespace {

const char kTitle[] = "Kindrel Custom Control Sample Application";

class Program : public testing::Test
{
protected:
    void sharedCodeIn(const std::string& folder)
    {
        m_registry.setString(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, SHARED_CODE_VALUE, folder);
    }

    // Starts the program, expects its one box and its end with 0.
    void expectStartFailure(const std::string& program, const std::string& folder, const char* caption,
                            const char* text)
    {
        ChildProcess knobshow(program, "", folder);
        ASSERT_TRUE(knobshow.started());
        std::string shownCaption, shownText;
        HWND box = WaitForMessageBox(knobshow, &shownCaption, &shownText);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(shownCaption, caption);
        EXPECT_EQ(shownText, text);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        ASSERT_TRUE(knobshow.waitForExit(10000));
        EXPECT_EQ(knobshow.exitCode(), 0u);
    }

    RegistryFixture m_registry;
};

TEST_F(Program, StartsWithItsWindowAndEndsWithExit)
{
    sharedCodeIn(TestProgramFolder());
    ChildProcess knobshow(TestProgramFolder() + "\\knobshow.exe", "", TestProgramFolder());
    ASSERT_TRUE(knobshow.started());
    HWND window = knobshow.waitForWindow(kTitle);
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_COMMAND, IDM_MODELESS, 0);
    EXPECT_NE(knobshow.waitForWindow("Modeless/PositionWindow"), nullptr);
    PostMessageA(window, WM_COMMAND, IDM_EXIT, 0);
    ASSERT_TRUE(knobshow.waitForExit(10000));
    EXPECT_EQ(knobshow.exitCode(), 0u);
}

TEST_F(Program, WithoutTheSharedCodeFolderItSaysSoAndEnds)
{
    m_registry.removeValue(HKEY_LOCAL_MACHINE, SHARED_CODE_KEY, SHARED_CODE_VALUE);
    expectStartFailure(TestProgramFolder() + "\\knobshow.exe", TestProgramFolder(), "CustCtrl",
                       "Couldn't find and load Shared Code");
}

TEST_F(Program, WithoutTheLibraryInTheFolderItSaysSoAndEnds)
{
    // A copy away from the stand-ins, so that only the folder could supply it.
    ProgramCopy copy;
    sharedCodeIn(copy.folder());
    expectStartFailure(copy.program(), copy.folder(), "CustCtrl", "Couldn't find and load Shared Code");
}

TEST_F(Program, ALibraryLackingAnEntryPointIsRefusedAtStart)
{
    ProgramCopy copy;
    sharedCodeIn(TestProgramFolder() + "\\knobshow_short");
    expectStartFailure(copy.program(), copy.folder(), "CustCtrl", "Couldn't find and load Shared Code");
}

TEST_F(Program, WithoutALinkWindowItSaysTheSharedCodeFailedAndEnds)
{
    ProgramCopy copy;
    sharedCodeIn(TestProgramFolder() + "\\knobshow_classless");
    expectStartFailure(copy.program(), copy.folder(), "Custom Control Sample",
                       "Shared Code could not be initialized!");
}

TEST(Exports, TheWindowAndDialogProceduresAreExportedByNameAtTheirOrdinals)
{
    HMODULE program = LoadLibraryExA((TestProgramFolder() + "\\knobshow.exe").c_str(), nullptr,
                                     DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(program, nullptr);
    const char* const names[] = {"AboutDlgProc",    "ColorDlgProc",    "ComboDlgProc",
                                 "CounterDlgProc",  "GroupBoxDlgProc", "MiscDlgProc",
                                 "ModelessDlgProc", "StaticDlgProc",   "WndProc"};
    for (int ordinal = 1; ordinal <= 9; ++ordinal) {
        FARPROC byName = GetProcAddress(program, names[ordinal - 1]);
        EXPECT_NE(byName, nullptr) << names[ordinal - 1];
        EXPECT_EQ(byName, GetProcAddress(program, MAKEINTRESOURCEA(ordinal))) << names[ordinal - 1];
    }
    EXPECT_EQ(GetProcAddress(program, "_WndProc@16"), nullptr) << "names are undecorated";
    FreeLibrary(program);
}
}
