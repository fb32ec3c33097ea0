#pragma once
// The steps of the day, each driving one program from outside.
#include "scenario.h"

#include <string>
#include <vector>

namespace journey {

// The generated project of one run.
struct Project
{
    std::string name;
    std::string folder;  // Windows path
    std::string dll() const { return folder + "\\" + name + ".dll"; }
    std::string source() const { return folder + "\\" + name + ".c"; }
};

// plugwright: a C project for the word processor with one item (menu item
// and button "Greet" under Tools) and the watched command FileSave.
void GenerateProject(const Places& places, const Project& project);
// The user's typo in the item's handler.
void PlantTypo(const Project& project);
// mingw against suite/include; returns the compiler's output. `expectFailure`
// turns the check around: the build must fail and name the typo.
std::string BuildProject(const Places& places, const Project& project, bool expectFailure);
// plugledger: each path added to the word processor's list.
void RegisterLibraries(const Places& places, const std::vector<std::string>& paths);
// The word processor's list as the registry holds it, DLL1 to DLL16.
std::vector<std::string> ReadWordProcessorList();

}
