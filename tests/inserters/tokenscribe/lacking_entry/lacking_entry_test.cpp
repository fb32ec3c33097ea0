#include "inserters/tokenscribe/shared_procs.h"

#include "tests/support/dialog_watch.h"
#include "tests/support/program_folder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string LackingFolder()
{
    return TestProgramFolder() + "\\tokenscribe_lacking";
}

// With this kdcore70 loaded first, the plain-name loads of the binding and
// the command-inserter library's import all come to it.
TEST(BindSharedCode, AMissingEntryPointFailsSilentlyAndUnloadsTheLibraries)
{
    HINSTANCE lacking = LoadLibraryA((LackingFolder() + "\\kdcore70.dll").c_str());
    ASSERT_NE(lacking, nullptr);
    ASSERT_EQ(GetProcAddress(lacking, "KfsPathSplit"), nullptr);
    DialogWatch boxes(nullptr, [](HWND box) { PostMessageA(box, WM_COMMAND, IDOK, 0); });

    EXPECT_FALSE(BindSharedCode());

    EXPECT_EQ(boxes.seen(), 0);
    EXPECT_EQ(GetModuleHandleA("CMDINS70.DLL"), nullptr);
    EXPECT_EQ(GetModuleHandleA("rtlib70.dll"), nullptr);
    EXPECT_EQ(g_shared.KutlFindParams, nullptr) << "nothing stays bound";
    FreeLibrary(lacking);
    EXPECT_EQ(GetModuleHandleA("kdcore70.dll"), nullptr) << "the binding let its own reference go";
}

}
