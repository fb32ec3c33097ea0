// The application's loop, in a program of its own: a main form that closes
// from its own OnShow ends the program at once.
#include "tests/support/child_process.h"

#include <gtest/gtest.h>

namespace {

TEST(Application, AMainFormClosedAsItShowsEndsTheProgramAtOnce)
{
    ChildProcess probe("forms_app_probe.exe");
    ASSERT_TRUE(probe.started());
    EXPECT_TRUE(probe.waitForExit(30000));
    EXPECT_EQ(probe.exitCode(), 0u);
}

}
