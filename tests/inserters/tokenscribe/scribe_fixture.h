#pragma once
// What the tokenscribe tests share: the stand-in shared code bound once for
// the program (as tokenscribe binds it), the test command library registered
// for the products the tests name, and the lines the generator writes.
#include "tests/support/registry_fixture.h"

#include <windows.h>

#include <string>
#include <vector>

// Registers the test command library (tscmds70.dll) as the "US" library of
// Lexaro, Vizmora and Scribble while it lives.
class TestCommandLibraries
{
public:
    TestCommandLibraries();

private:
    RegistryFixture m_registry;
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

// The lines the generator writes for the text with the compiler chosen; a
// text it does not write in full fails the test.
std::vector<std::string> Generated(const char* text, int compiler);
