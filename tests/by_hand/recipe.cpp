#include "recipe.h"

#include "tests/journey/steps.h"

#include "tests/support/file_text.h"
#include "tests/support/wait_until.h"

#include <cstdio>

namespace by_hand {

int RunRecipe(const std::vector<RecipeStep>& steps)
{
    bool waiting = false;
    std::vector<std::pair<std::string, std::function<void()>>> runnable;
    for (const RecipeStep& step : steps) {
        if (step.waitsFor.empty()) {
            runnable.push_back({step.name, step.run});
            continue;
        }
        waiting = true;
        std::string waitsFor = step.waitsFor;
        runnable.push_back({step.name, [waitsFor] { journey::Tell("SKIPPED: waits for " + waitsFor); }});
    }
    if (!journey::RunSteps(runnable))
        return 1;
    return waiting ? kSkipped : 0;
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
