#include "scribe_fixture.h"

#include "inserters/tokenscribe/shared_procs.h"
#include "tests/support/program_folder.h"

#include "suite/include/rtlib70.h"

#include <gtest/gtest.h>

namespace {

class SharedCodeEnvironment : public testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(BindSharedCode()) << "the stand-in shared code beside the tests"; }
    void TearDown() override { FreeSharedCode(); }
};

const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new SharedCodeEnvironment);

}

TestCommandLibraries::TestCommandLibraries()
{
    for (const char* product : {"Lexaro", "Vizmora", "Scribble"})
        m_registry.setString(HKEY_LOCAL_MACHINE, std::string(KPID_PIDS_KEY) + "\\" + product, "US",
                             TestProgramFolder() + "\\tscmds70.dll");
}

TestCommandLibraries::~TestCommandLibraries() = default;

int TestCommandLibraries::OpenCommands()
{
    auto count = reinterpret_cast<PFN_RtlibTestOpenCommandCount>(
        reinterpret_cast<void*>(GetProcAddress(g_rtlibLibrary, "RtlibTestOpenCommandCount")));
    if (count == nullptr) {
        ADD_FAILURE() << "the stand-in rtlib70 counts the command handles it gave out";
        return -1;
    }
    return count();
}

GeneratorBoxes::GeneratorBoxes() = default;

GeneratorBoxes::~GeneratorBoxes() = default;

std::vector<CaughtBox> GeneratorBoxes::boxes()
{
    return m_catcher.boxes();
}
