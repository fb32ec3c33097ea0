#pragma once
#include <string>
#include <vector>

// A wide text in the ANSI code page.
std::string AnsiText(const wchar_t* text);

// The program's command-line arguments after its own name, in the ANSI code page.
std::vector<std::string> ProgramArguments();
