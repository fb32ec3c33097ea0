#pragma once
// One deliverable's recipe of the README, run as a user follows it: its steps
// in order, each driving the programs from outside. A step that waits for
// behaviour not built yet names what it waits for and is left out.
#include "tests/journey/scenario.h"

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace by_hand {

struct RecipeStep
{
    RecipeStep(std::string name, std::function<void()> run, std::string waitsFor = "")
        : name(std::move(name)), run(std::move(run)), waitsFor(std::move(waitsFor))
    {
    }
    std::string name;
    std::function<void()> run;
    std::string waitsFor;  // empty: the step runs
};

// The exit code of the recipe: 0 when every step held, 1 at the first that
// did not (no later step runs), kSkipped when every step that ran held and
// some wait.
const int kSkipped = 77;
int RunRecipe(const std::vector<RecipeStep>& steps);

// Clicks the button until the file holds `text` (what was typed into a
// stand-in environment may still be arriving); the file's text then.
std::string SaveUntilItHolds(HWND saveButton, const std::string& file, const std::string& text);

using Recipe = int (*)(const journey::Places& places);
int RunPagiro(const journey::Places& places);
int RunTracewell(const journey::Places& places);
int RunTagsmith(const journey::Places& places);
int RunTokenscribe(const journey::Places& places);
int RunAutoscribe(const journey::Places& places);
int RunPlugwright(const journey::Places& places);
int RunCellwright(const journey::Places& places);
int RunPlugledger(const journey::Places& places);
int RunVo7dde(const journey::Places& places);
int RunKnobshow(const journey::Places& places);

}
