#pragma once
// Folder checks of the wizards.
#include <string>

namespace forms {

bool DirectoryExists(const std::string& path);
// Creates the folder and every missing parent; true when it exists afterwards.
bool ForceDirectories(const std::string& path);
bool FileExists(const std::string& path);

}
