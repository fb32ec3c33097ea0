/*
 * Turns the step runner's verdict into an exit code, and repeats a save click about every 200 ms
 * until the file holds the text or twenty seconds pass, returning the last reading either way.
 */
#include "recipe.h"

#include "tests/journey/steps.h"

#include "tests/support/file_text.h"
#include "tests/support/wait_until.h"

#include <cstdio>

namespace by_hand {

int RunRecipe(const std::vector<RecipeStep>& steps)
{
    return journey::RunSteps(steps) ? 0 : 1;
}

std::string SaveUntilItHolds(HWND saveButton, const std::string& file, const std::string& text)
{
    std::string saved;
    WaitUntil(
        [&] {
            PostMessageA(saveButton, BM_CLICK, 0, 0);
            Sleep(200);
            return (saved = ReadWholeFile(file)).find(text) != std::string::npos;
        },
        20000);
    return saved;
}

}
