#pragma once
// The project path both wizards keep beside the name edit: a folder, a
// backslash, and the project name as it is typed.
#include <string>

namespace wizards {

// The path, with a backslash added unless it ends in one.
std::string WithBackslash(const std::string& path);
// The path after the name edit changed to name. nameAppended: the path's
// last part is the name appended before, which name replaces (a path
// without a backslash is all that name); otherwise name goes behind the
// path's folder.
std::string PathWithProjectName(const std::string& path, const std::string& name, bool nameAppended);

}
