// Natively the generator's calls are the test program's: a product's "US"
// library is the test command table, read as the stand-in rtlib70 reads it;
// the boxes are recorded; there is no command inserter to bring forward.
#include "scribe_fixture.h"

#include "command_table.h"
#include "inserters/tokenscribe/token_code_calls.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

namespace {

std::string ReadCommandTable()
{
    std::ifstream file(SCRIBE_COMMANDS_FILE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class TestCalls final : public TknCodeCalls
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
    KPIDCOMMAND KpidCommandFindByName(HINSTANCE library, WORD, LPCWSTR name) override
    {
        if (library != Library())
            return nullptr;
        std::wstring wide;
        for (const WCHAR* c = name; *c != 0; ++c)
            wide += static_cast<wchar_t>(*c);
        KPIDCOMMAND command = FindCommandByName(table, wide).release();
        if (command != nullptr)
            open.insert(command);
        return command;
    }
    WORD KpidCommandGetID(KPIDCOMMAND command) override { return Open(command).id; }
    WORD KpidCommandGetType(KPIDCOMMAND command) override
    {
        Open(command);
        return 0;
    }
    WORD KpidCommandGetParamCount(KPIDCOMMAND command) override
    {
        return static_cast<WORD>(Open(command).params.size());
    }
    void KpidCommandRelease(KPIDCOMMAND command) override
    {
        Open(command);
        open.erase(command);
        delete command;
    }
    KPIDPARAM KpidParamFindByOrdinal(KPIDCOMMAND command, WORD ordinal) override
    {
        KPIDCOMMANDOBJ& found = Open(command);
        return ordinal < found.params.size() ? &found.params[ordinal] : nullptr;
    }
    WORD KpidParamGetFlags(KPIDPARAM parameter) override { return parameter->flags; }
    int KpidParamGetType(KPIDPARAM parameter) override { return parameter->type; }
    // The tests' texts are ASCII.
    void K6azTowz(LPCSTR source, LPWSTR destination) override
    {
        do
            *destination++ = static_cast<unsigned char>(*source);
        while (*source++ != '\0');
    }
    WORD FindProductAtom(LPCSTR) override { return 0; }
    void ShowBox(LPCSTR text, LPCSTR caption) override
    {
        if (catching)
            boxes.push_back({caption, text});
        else
            ADD_FAILURE() << "a box nobody waits for: " << caption << ": " << text;
    }
    void ShowCompilerNotRunning() override { ADD_FAILURE() << "the line recorder refused a line"; }
    void RaiseInserter() override {}

    // A handle that is not open (never given out, or released already) is
    // the generator's fault: the test program stops before it is used.
    KPIDCOMMANDOBJ& Open(KPIDCOMMAND command)
    {
        if (open.count(command) == 0) {
            ADD_FAILURE() << "a command handle that is not open";
            std::abort();
        }
        return *command;
    }

    // The table stands for the library its handle names.
    HINSTANCE Library() { return reinterpret_cast<HINSTANCE>(&table); }

    std::string table = ReadCommandTable();
    bool registered = false;
    std::set<KPIDCOMMAND> open;
    bool catching = false;
    std::vector<CaughtBox> boxes;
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
