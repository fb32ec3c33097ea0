#pragma once
// Folder checks of the wizards.
#include <string>

namespace forms {

bool DirectoryExists(const std::string& path);
// Creates the folder and every missing parent; true when it exists afterwards.
bool ForceDirectories(const std::string& path);
bool FileExists(const std::string& path);
// True when the folder exists, or the user says Yes to the question and it is
// made; a folder that cannot be made is reported with the failure text, as
// otherwise it would end in files that were never written.
bool EnsureFolder(const std::string& path, const std::string& question, const std::string& failure);

}
