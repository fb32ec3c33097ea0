/*
 * Runs a scenario as numbered steps and prints its progress, with small helpers for text and file
 * checks. A step ends the run by throwing StepFailure, which RunSteps turns into a printed message
 * and a false result. The steps after it are then not run.
 */
#include "steps.h"

#include <algorithm>
#include <cstdio>

namespace journey {

bool RunSteps(const std::vector<std::pair<std::string, std::function<void()>>>& steps)
{
    for (size_t i = 0; i < steps.size(); ++i) {
        std::printf("step %zu: %s\n", i, steps[i].first.c_str());
        // Flushed before the step runs, so a step that hangs or crashes is still named in
        // redirected output.
        std::fflush(stdout);
        try {
            // An exception of another type is not caught here and leaves RunSteps.
            steps[i].second();
        } catch (const StepFailure& failure) {
            std::printf("FAILED at step %zu (%s): %s\n", i, steps[i].first.c_str(), failure.what.c_str());
            return false;
        }
        std::printf("step %zu: holds\n", i);
        std::fflush(stdout);
    }
    return true;
}

void NotAvailable(const std::string& what)
{
    std::printf("  not available: %s\n", what.c_str());
}

void Tell(const std::string& line)
{
    std::printf("  %s\n", line.c_str());
    std::fflush(stdout);
}

bool FileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool Contains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    // The lines "a" and "b" become "a | b".
    for (const std::string& line : lines)
        text += (text.empty() ? "" : " | ") + line;
    return text;
}

}
