#include "link_fixture.h"

#include "inserters/autoscribe/cmdins_lib.h"
#include "tests/support/box_catcher.h"

#include <gtest/gtest.h>

#include "suite/include/rtlib70.h"

namespace {
HMODULE LoadedCmdIns()
{
    return GetModuleHandleA("CMDINS70.DLL");
}

int ShutdownCount(HMODULE library)
{
    auto count = reinterpret_cast<PFN_CMDINSTestShutdownCount>(
        reinterpret_cast<void*>(GetProcAddress(library, "CMDINSTestShutdownCount")));
    return count != nullptr ? count() : -1;
}

class CmdInsLibTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_NE(m_link.window(), nullptr) << "the stand-in shared code did not load";
        ASSERT_EQ(LoadedCmdIns(), nullptr);
    }
    void TearDown() override
    {
        while (g_cmdIns.m_nRefs > 0)
            StopCmdIns();
    }

    LinkFixture m_link;
};

TEST_F(CmdInsLibTest, TheLibraryStaysLoadedUntilTheLastStopAndShutsDownAtEachStop)
{
    EXPECT_NE(StartCmdIns(m_link.window(), "US"), 0);
    EXPECT_NE(StartCmdIns(m_link.window(), "US"), 0);
    HMODULE library = LoadedCmdIns();
    ASSERT_NE(library, nullptr);
    StopCmdIns();
    EXPECT_EQ(LoadedCmdIns(), library);
    EXPECT_EQ(ShutdownCount(library), 1);

    HMODULE held = LoadLibraryA("CMDINS70.DLL");  // to read the count after the last stop
    StopCmdIns();
    EXPECT_EQ(ShutdownCount(held), 2);
    EXPECT_EQ(g_cmdIns.m_nRefs, 0u);
    EXPECT_EQ(g_cmdIns.m_hLib, nullptr);
    FreeLibrary(held);
    EXPECT_EQ(LoadedCmdIns(), nullptr);
}

TEST_F(CmdInsLibTest, AStopWithNothingLoadedFreesNothing)
{
    EXPECT_NE(StartCmdIns(m_link.window(), "US"), 0);
    HMODULE held = LoadLibraryA("CMDINS70.DLL");
    StopCmdIns();
    StopCmdIns();
    EXPECT_EQ(LoadedCmdIns(), held);
    EXPECT_EQ(ShutdownCount(held), 1);
    FreeLibrary(held);
    EXPECT_EQ(LoadedCmdIns(), nullptr);
}

TEST_F(CmdInsLibTest, ALibraryLackingOneEntryIsRefusedAndFreed)
{
    HMODULE variant = LoadLibraryA(BesideTests("autoscribe_cmdins_variant\\CMDINS70.DLL").c_str());
    ASSERT_NE(variant, nullptr);
    // The box is system-modal: under Wine its texts arrive after it activates.
    BoxCatcher boxes(BoxReading::InItsLoop);
    EXPECT_EQ(StartCmdIns(m_link.window(), "US"), 0);
    EXPECT_EQ(boxes.boxes(), (std::vector<CaughtBox>{{"", "Unable to load CMDINS DLL entry point."}}));
    EXPECT_EQ(g_cmdIns.m_nRefs, 0u);
    EXPECT_EQ(g_cmdIns.m_hLib, nullptr);
    FreeLibrary(variant);
    EXPECT_EQ(LoadedCmdIns(), nullptr);
}

TEST_F(CmdInsLibTest, AFailedInitializationKeepsItsReference)
{
    SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, "CMDINSInitialization");
    EXPECT_EQ(StartCmdIns(m_link.window(), "US"), 0);
    SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, nullptr);
    EXPECT_EQ(g_cmdIns.m_nRefs, 1u);
    EXPECT_NE(LoadedCmdIns(), nullptr);
    StopCmdIns();
    EXPECT_EQ(LoadedCmdIns(), nullptr);
}
}
