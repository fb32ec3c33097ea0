#include "scribe_fixture.h"

#include "inserters/tokenscribe/compiler_choice.h"
#include "inserters/tokenscribe/shared_procs.h"
#include "inserters/tokenscribe/token_code.h"
#include "inserters/tokenscribe/type_line.h"
#include "tests/support/program_folder.h"

#include <rtlib70.h>

#include <gtest/gtest.h>

namespace {

class SharedCodeEnvironment : public testing::Environment
{
public:
    void SetUp() override { ASSERT_TRUE(BindSharedCode()) << "the stand-in shared code beside the tests"; }
    void TearDown() override { FreeSharedCode(); }
};

const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new SharedCodeEnvironment);

std::vector<std::string> g_recorded;

BOOL RecordLine(LPCSTR line)
{
    g_recorded.push_back(line);
    return TRUE;
}

}

TestCommandLibraries::TestCommandLibraries()
{
    for (const char* product : {"Lexaro", "Vizmora", "Scribble"})
        m_registry.setString(HKEY_LOCAL_MACHINE, std::string(KPID_PIDS_KEY) + "\\" + product, "US",
                                      TestProgramFolder() + "\\tscmds70.dll");
}

LineRecorder::LineRecorder()
{
    g_recorded.clear();
    g_writeLine = RecordLine;
}

LineRecorder::~LineRecorder()
{
    g_writeLine = TypeLine;
}

const std::vector<std::string>& LineRecorder::lines() const
{
    return g_recorded;
}

std::vector<std::string> Generated(const char* text, int compiler)
{
    g_compiler = compiler;
    std::string buffer = text;
    LineRecorder recorder;
    EXPECT_EQ(InsertTknCode(&buffer[0]), kTknCodeDone) << text;
    return recorder.lines();
}
