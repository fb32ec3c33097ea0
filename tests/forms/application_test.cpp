// The application's loop, in a program of its own: a main form that closes
// from its own OnShow ends the program at once.
#include "forms/testing/program_runner.h"

#include <gtest/gtest.h>

namespace {

TEST(Application, AMainFormClosedAsItShowsEndsTheProgramAtOnce)
{
    forms::ProgramRunner probe("forms_app_probe.exe");
    ASSERT_TRUE(probe.Started());
    DWORD exitCode = 1;
    EXPECT_TRUE(probe.WaitForExit(30000, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

}
