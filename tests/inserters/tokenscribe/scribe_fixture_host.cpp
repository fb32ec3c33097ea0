// Natively the generator's calls are the test program's: a product's "US"
// library is the test command table, read as the stand-in rtlib70 reads it;
// the boxes are recorded; there is no command inserter to bring forward.
#include "scribe_fixture.h"

#include "tests/inserters/tokenscribe/table_command_calls.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class TestCalls final : public TableCommandCalls
{
public:
    HINSTANCE KpidLibraryLoad(LPCSTR product, LPCSTR language) override
    {
        if (!registered || std::strcmp(language, "US") != 0)
            return nullptr;
        for (const char* known : {"Lexaro", "Vizmora", "Scribble"})
            if (std::strcmp(product, known) == 0)
                return Library();
        return nullptr;
    }
    void ShowBox(LPCSTR text, LPCSTR caption) override
    {
        if (catching)
            boxes.push_back({caption, text});
        else
            ADD_FAILURE() << "a box nobody waits for: " << caption << ": " << text;
    }
    void ShowCompilerNotRunning() override { ADD_FAILURE() << "the line recorder refused a line"; }

    bool registered = false;
    bool catching = false;
    std::vector<CaughtBox> boxes;

private:
    void UsedWhenNotOpen() override { ADD_FAILURE() << "a command handle that is not open"; }
};

TestCalls g_calls;

class TestCallsEnvironment : public testing::Environment
{
public:
    void SetUp() override
    {
        ASSERT_FALSE(g_calls.table.empty()) << SCRIBE_COMMANDS_FILE;
        g_tknCodeCalls = &g_calls;
    }
    void TearDown() override { g_tknCodeCalls = nullptr; }
};

const testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new TestCallsEnvironment);

}

TestCommandLibraries::TestCommandLibraries()
{
    g_calls.registered = true;
}

TestCommandLibraries::~TestCommandLibraries()
{
    g_calls.registered = false;
}

int TestCommandLibraries::OpenCommands()
{
    return static_cast<int>(g_calls.open.size());
}

GeneratorBoxes::GeneratorBoxes()
{
    g_calls.boxes.clear();
    g_calls.catching = true;
}

GeneratorBoxes::~GeneratorBoxes()
{
    g_calls.catching = false;
}

std::vector<CaughtBox> GeneratorBoxes::boxes()
{
    return g_calls.boxes;
}
