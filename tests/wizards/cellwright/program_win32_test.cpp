// cellwright.exe run as users run it, driven from outside: its boxes carry
// the program's name, and Cancel ends it.
#include "tests/support/child_process.h"
#include "tests/support/child_windows.h"

#include <gtest/gtest.h>

namespace {

const char* const kWizard = "Tabulon Custom DLL Wizard";

// The form numbers its controls as it lays them out: a button is found by its caption.
int ButtonId(HWND wizard, const char* caption)
{
    return GetDlgCtrlID(FindWindowExA(wizard, nullptr, "Button", caption));
}

TEST(Program, BoxesCarryTheProgramNameAndCancelEndsTheProgram)
{
    ChildProcess program("cellwright.exe");
    HWND wizard = program.waitForWindow(kWizard);
    ASSERT_NE(wizard, nullptr);
    for (int page = 0; page < 3; ++page) {
        int next = ButtonId(wizard, "&Next >");
        ASSERT_NE(next, 0);
        Click(wizard, next);
        ::Sleep(200);
    }
    std::string caption;
    std::string text;
    HWND box = WaitForMessageBox(program, &caption, &text);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(caption, "cellwright");
    EXPECT_EQ(text, "You must enter a valid project name before continuing!");
    Click(box, IDOK);
    int cancel = ButtonId(wizard, "Cancel");
    ASSERT_NE(cancel, 0);
    Click(wizard, cancel);
    EXPECT_TRUE(program.waitForExit(20000));
    EXPECT_EQ(program.exitCode(), 0u);
}

}
