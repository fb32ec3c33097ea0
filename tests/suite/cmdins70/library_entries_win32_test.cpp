// The command-inserter library's entry points as autoscribe calls them:
// initialization against its link window, recorder objects between an
// initialization and its shutdown, and the conversions.
#include "link_window.h"

#include "suite/include/cmdins70.h"
#include "suite/include/kdcore70.h"
#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LibraryEntries : public ::testing::Test
{
protected:
    // Runs while m_link still exists, since members are destroyed only after TearDown.
    void TearDown() override
    {
        // Cleared first: a switch still naming CMDINSObjectCreate would make the creation below
        // return null by itself and hide an initialization left open.
        SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, nullptr);
        EXPECT_EQ(CMDINSTestLiveObjectCount(), 0);
        EXPECT_EQ(CMDINSObjectCreate(CMDINS_KIND_RECORDER), nullptr) << "each initialization shut down again";
    }
    LinkWindow m_link;
};

TEST_F(LibraryEntries, InitializationTakesOnlyALinkWindowAndTheLanguage)
{
    ASSERT_NE(m_link.window(), nullptr);
    // Carries the link window's title but the class STATIC, so its case shows that the title alone
    // is not accepted.
    HWND other = CreateWindowExA(0, "STATIC", KD_LINKWND_TITLE, WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr,
                                 nullptr);
    struct Case
    {
        HWND window;
        const char* language;
        BOOL result;
    };
    const Case cases[] = {
        {m_link.window(), "US", TRUE}, {other, "US", FALSE},          {nullptr, "US", FALSE},
        {m_link.window(), "DE", FALSE}, {m_link.window(), nullptr, FALSE},
    };
    // Only a successful initialization is paired with a shutdown, so a refused case leaves the
    // count as it was.
    for (const Case& c : cases) {
        BOOL result = CMDINSInitialization(c.window, c.language);
        EXPECT_EQ(result, c.result) << (c.language ? c.language : "NULL");
        if (result)
            CMDINSShutdown();
    }
    DestroyWindow(other);
}

TEST_F(LibraryEntries, RecordersAreMadeOnlyWhileInitializedAndOnlyOfKindThree)
{
    EXPECT_EQ(CMDINSObjectCreate(CMDINS_KIND_RECORDER), nullptr) << "before any initialization";
    ASSERT_TRUE(CMDINSInitialization(m_link.window(), "US"));
    // The second call makes two open initializations. After the first shutdown one remains and
    // creation still works; after the second none remains and creation returns null.
    ASSERT_TRUE(CMDINSInitialization(m_link.window(), "US"));
    EXPECT_EQ(CMDINSObjectCreate(2), nullptr);
    EXPECT_EQ(CMDINSObjectCreate(4), nullptr);

    CMDINSShutdown();
    CMDINSRECORDER* recorder = CMDINSObjectCreate(CMDINS_KIND_RECORDER);
    ASSERT_NE(recorder, nullptr) << "one initialization is left";
    EXPECT_EQ(CMDINSTestLiveObjectCount(), 1);
    CMDINSShutdown();
    EXPECT_EQ(CMDINSObjectCreate(CMDINS_KIND_RECORDER), nullptr);

    // The recorder outlives the last shutdown and is still released here. The repeated release and
    // the null one must change nothing: the live count ends at 0, not below.
    CMDINSObjectRelease(recorder);
    CMDINSObjectRelease(recorder);
    CMDINSObjectRelease(nullptr);
    EXPECT_EQ(CMDINSTestLiveObjectCount(), 0);
}

TEST_F(LibraryEntries, ShutdownCountsEveryCallAlsoWithoutInitialization)
{
    // The counter covers the whole process, so earlier tests may have raised it; only the
    // difference of two calls is checked.
    const int before = CMDINSTestShutdownCount();
    CMDINSShutdown();
    ASSERT_TRUE(CMDINSInitialization(m_link.window(), "US"));
    CMDINSShutdown();
    EXPECT_EQ(CMDINSTestShutdownCount(), before + 2);
    EXPECT_EQ(CMDINSObjectCreate(CMDINS_KIND_RECORDER), nullptr) << "a shutdown too many does not go below zero";
}

TEST_F(LibraryEntries, TheTestSwitchMakesInitializationAndCreationFail)
{
    SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, "CMDINSInitialization");
    EXPECT_FALSE(CMDINSInitialization(m_link.window(), "US"));

    SetEnvironmentVariableA(SUITE_STANDIN_FAIL_VARIABLE, "CMDINSObjectCreate");
    // Initialization succeeds under this switch, so the null below comes from creation itself, and
    // the shutdown is still owed.
    ASSERT_TRUE(CMDINSInitialization(m_link.window(), "US"));
    EXPECT_EQ(CMDINSObjectCreate(CMDINS_KIND_RECORDER), nullptr);
    CMDINSShutdown();
}

TEST_F(LibraryEntries, TheConversionsAreTheSharedCodes)
{
    wchar_t wide[8];
    char narrow[8];
    // The hex escape stops at z, which is no hex digit, so the source is the three bytes 61 E9 7A.
    // With the terminator that is four elements, which fit the arrays of eight.
    CMDINSazTowz("a\xE9z", wide);
    EXPECT_EQ(std::wstring(wide), L"a\u00E9z");
    CMDINSwzToaz(wide, narrow);
    EXPECT_STREQ(narrow, "a\xE9z");
    EXPECT_EQ(CMDINSGetProducts(), 0u);
}

} // namespace
