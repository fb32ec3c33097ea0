#pragma once
// The places the scenario works in and the programs it starts, from its
// command line, and the steps of the extension developer's day.
#include <string>

namespace journey {

struct Places
{
    std::string bin;          // Windows path of the programs' folder, with its backslash
    std::string work;         // Unix path of the scenario's own folder (emptied at start)
    std::string include;      // Unix path of suite/include
    std::string pagiro;       // Windows path of PAGIRO.exe
    std::string makeExample;  // Windows path of make_example_document.exe
    std::string screenshot;   // Unix path of the step-5 screenshot
};

// The places from a driver's command line after its first argument: <bin>
// <work> <include> <PAGIRO.exe> <make_example_document.exe> <screenshot>, as
// Unix paths.
Places PlacesFromArguments(char** arguments);

// Each runs its steps in order and returns 0, or names the first step that
// did not hold and returns 1.
int RunDay(const Places& places);
int RunDayWithTypo(const Places& places);

}
