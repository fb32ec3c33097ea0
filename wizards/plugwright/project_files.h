#pragma once
// The texts of a generated extension project: the main source, then the C
// header and module definition or the Delphi project file, then the
// resource script when some item has a button. Templates are read through
// a reader; one that cannot be read is left out and named in the result.
#include "wizards/plugwright/project_choices.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace plugwright {

struct TGeneratedFile
{
    std::string fileName;
    std::string text;
};

struct TProjectFiles
{
    std::vector<TGeneratedFile> files;
    // Template names that could not be read, in the order asked for.
    std::vector<std::string> missingTemplates;
};

// templateName: such as "temp1.c"; std::nullopt when it cannot be read.
using TTemplateReader = std::function<std::optional<std::string>(const std::string& templateName)>;

TProjectFiles ProjectFiles(const TProjectChoices& choices, const TTemplateReader& readTemplate);

// Reads templates from a folder (ending in a backslash), bytes unchanged.
TTemplateReader FolderTemplates(const std::string& folder);

}
