/*
 * Keeps a project path in step with the project name while the name is typed.
 */
#include "wizardkit/identifiers/project_path.h"

namespace wizards {

std::string WithBackslash(const std::string& path)
{
    return !path.empty() && path.back() == '\\' ? path : path + "\\";
}

std::string PathWithProjectName(const std::string& path, const std::string& name, bool nameAppended)
{
    // With "C:\Work" and "New" the result is "C:\Work\New"; an empty path becomes a lone backslash
    // before the name.
    if (!nameAppended)
        return WithBackslash(path) + name;
    // With "C:\Work\Old" and "New", the cut after the last backslash leaves "C:\Work\", so the
    // result is again "C:\Work\New".
    size_t lastBackslash = path.find_last_of('\\');
    return (lastBackslash == std::string::npos ? std::string() : path.substr(0, lastBackslash + 1)) + name;
}

}
