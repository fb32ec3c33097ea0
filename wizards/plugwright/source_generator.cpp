#include "wizards/plugwright/source_generator.h"

namespace plugwright {

std::vector<std::string> GenerateSourceFiles(const TProjectChoices& choices, const std::string& programFolder,
                                             const wizards::TOutputPrompts& prompts)
{
    TProjectFiles project = ProjectFiles(choices, FolderTemplates(programFolder));
    std::vector<std::string> written;
    for (const TGeneratedFile& file : project.files)
        if (wizards::WriteGeneratedFile(file.fileName, file.text, " alread exists.  Replace file?", prompts))
            written.push_back(file.fileName);
    if (!project.missingTemplates.empty()) {
        std::string names;
        for (const std::string& name : project.missingTemplates)
            names += "\r\n" + programFolder + name;
        prompts.showError("These template files could not be read, so the generated source is incomplete:" + names);
    }
    return written;
}

}
