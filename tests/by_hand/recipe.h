#pragma once
// One deliverable's recipe of the README, run as a user follows it: its steps
// in order, each driving the programs from outside.
#include "tests/journey/scenario.h"

#include <windows.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace by_hand {

using RecipeStep = std::pair<std::string, std::function<void()>>;

// The exit code of the recipe: 0 when every step held, 1 at the first that
// did not (no later step runs).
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
