// The one list the extensions bind kdcore70 with: an entry left out of it
// would be called later as NULL.
#include "suitelink/binding/shared_core.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
constexpr size_t kCoreEntries = sizeof(CoreProcs) / sizeof(FARPROC);

bool Every(bool bound)
{
    FARPROC entries[kCoreEntries];
    std::memcpy(entries, &g_core, sizeof entries);
    for (FARPROC entry : entries)
        if ((entry != nullptr) != bound)
            return false;
    return true;
}

TEST(BindCoreProcs, FillsEveryEntryOfTheCoreAndFreeCoreProcsClearsThemAll)
{
    ASSERT_TRUE(Every(false));
    HMODULE core = BindCoreProcs();
    ASSERT_TRUE(core);
    EXPECT_EQ(core, GetModuleHandleA(KDCORE70_DLL));
    EXPECT_TRUE(Every(true)) << "every entry of g_core is named in the list";
    EXPECT_EQ(g_core.kwstrlen(L"abcd"), 4);

    FreeCoreProcs(core);
    EXPECT_EQ(core, nullptr);
    EXPECT_TRUE(Every(false));
}
}
