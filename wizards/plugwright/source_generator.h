#pragma once
// Finish: the project's files written into its folder. An existing file is
// replaced only after the user says Yes; a file that cannot be written is
// reported and the others are still written; missing templates are named in
// one warning at the end.
#include "wizardkit/output/generated_file.h"
#include "wizards/plugwright/project_files.h"

#include <string>
#include <vector>

namespace plugwright {

// programFolder: where the templates are (ending in a backslash). Returns
// the names of the files written, in the order the files-created list
// shows them: as written, but a Delphi project file before its unit.
std::vector<std::string> GenerateSourceFiles(const TProjectChoices& choices, const std::string& programFolder,
                                             const wizards::TOutputPrompts& prompts);

}
