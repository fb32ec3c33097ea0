// An OEM returned string is shown in the ANSI code page: the system's
// conversion between the two.
#include "tests/suitelink/tokens/retval_buffer.h"

#include <gtest/gtest.h>

namespace {
TEST(RetValText, OemTextShowsInTheAnsiCodePage)
{
    RetValBuffer retVal(eRetStringOem);
    retVal.text("\x81\x9C", 2);
    EXPECT_EQ(Shown(retVal), "\xFC\xA3");
}
}
