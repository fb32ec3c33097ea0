#pragma once
// The steps of the day, each driving one program from outside.
#include "scenario.h"

#include "tests/support/registry_fixture.h"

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

// A wizard's project page: the folder's parent typed into the path, then the
// name, which the wizard appends to the path; the path must read `folder`.
void FillProjectPage(HWND wizard, const std::string& folder, const std::string& name);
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

// The suite as its set-up leaves it: the shared code and the command
// libraries where the registry says, empty lists of extension libraries, no
// compiler chosen for tokenscribe yet. Everything goes back at the end.
void InstallSuite(RegistryFixture& registry, const Places& places);
// The example document in the work folder; its Windows path.
std::string MakeDocument(const Places& places);
// tokenscribe (Borland C++ 4.5) types the code for Lexaro.US.TableCreate(3,3),
// picked in the stand-in command inserter, into the Borland C++ stand-in
// environment; the user ends the function and saves, and it compiles.
void InsertTokenCode(const Places& places);
// PAGIRO's Update Now shows the document the running word processor holds.
void UpdateNow(const Places& places);

}
