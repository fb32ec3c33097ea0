// cellwright.exe run as users run it, driven from outside: its boxes carry
// the program's name, and Cancel ends it.
#include "forms/testing/program_runner.h"

#include <gtest/gtest.h>

using forms::ProgramRunner;

namespace {

const char* const kWizard = "Tabulon Custom DLL Wizard";

TEST(Program, BoxesCarryTheProgramNameAndCancelEndsTheProgram)
{
    ProgramRunner program("cellwright.exe");
    HWND wizard = program.WaitForWindow(kWizard);
    ASSERT_NE(wizard, nullptr);
    for (int page = 0; page < 3; ++page) {
        ASSERT_TRUE(forms::ClickButton(wizard, "&Next >"));
        ::Sleep(200);
    }
    HWND box = program.WaitForWindow("cellwright", "#32770");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(forms::DialogItemText(box, 0xFFFF), "You must enter a valid project name before continuing!");
    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(forms::ClickButton(wizard, "Cancel"));
    DWORD exitCode = 1;
    EXPECT_TRUE(program.WaitForExit(20000, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

}
