#pragma once
// One step of the day: its number and name, printed as it starts and as it
// ends; a check that fails inside it stops the scenario with the step's name.
#include "outside.h"

#include <functional>
#include <string>

namespace journey {

// True when every step ran; prints the first failure.
bool RunSteps(const std::vector<std::pair<std::string, std::function<void()>>>& steps);
// A step that cannot run because a deliverable is not built says so.
void NotAvailable(const std::string& what);
// A line the user would read, printed under the step.
void Tell(const std::string& line);
// Whether a file or folder is there (a Windows path).
bool FileExists(const std::string& path);
// Whether a line holds the text.
bool Contains(const std::vector<std::string>& lines, const std::string& text);
// The lines on one line, for a message.
std::string Joined(const std::vector<std::string>& lines);

}
