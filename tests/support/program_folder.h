#pragma once
// Where the test program lies: the stand-ins, fixtures and programs under
// test are built beside it.
#include <string>

// No trailing backslash.
std::string TestProgramFolder();
