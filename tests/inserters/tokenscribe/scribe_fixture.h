#pragma once
// What the tokenscribe tests share: the test command library for the
// products the tests name, the boxes the generator shows and the lines it
// writes. On Windows the generator reaches the stand-in shared code, bound
// once for the program as tokenscribe binds it; natively the test program's
// own calls stand behind it and read the same command table.
#include "tests/support/box_catcher.h"
#ifdef _WIN32
#include "tests/support/registry_fixture.h"
#endif

#include <string>
#include <vector>

// While it lives, the test command library (commandlib/scribe_commands.txt)
// is the "US" library of Lexaro, Vizmora and Scribble; on Windows that is
// tscmds70.dll, named in the registry.
class TestCommandLibraries
{
public:
    TestCommandLibraries();
    ~TestCommandLibraries();
    TestCommandLibraries(const TestCommandLibraries&) = delete;
    TestCommandLibraries& operator=(const TestCommandLibraries&) = delete;

    // Command handles the look-ups gave out and that are not released yet.
    static int OpenCommands();

#ifdef _WIN32
private:
    RegistryFixture m_registry;
#endif
};

// While it lives, the generator's lines are kept here instead of typed.
class LineRecorder
{
public:
    LineRecorder();
    ~LineRecorder();
    LineRecorder(const LineRecorder&) = delete;
    LineRecorder& operator=(const LineRecorder&) = delete;
    const std::vector<std::string>& lines() const;
};

// The boxes the generator shows while it lives, each closed with OK.
class GeneratorBoxes
{
public:
    GeneratorBoxes();
    ~GeneratorBoxes();
    GeneratorBoxes(const GeneratorBoxes&) = delete;
    GeneratorBoxes& operator=(const GeneratorBoxes&) = delete;
    std::vector<CaughtBox> boxes();

#ifdef _WIN32
private:
    BoxCatcher m_catcher;
#endif
};

// The lines the generator writes for the text with the compiler chosen; a
// text it does not write in full fails the test.
std::vector<std::string> Generated(const char* text, int compiler);
