#include "wizards/plugwright/source_generator.h"

#include <algorithm>

namespace plugwright {

namespace {
// The Delphi project file, which the files-created list names before the
// unit that is written ahead of it.
bool IsDelphiProjectFile(const std::string& fileName)
{
    const std::string ending = ".dpr";
    return fileName.size() >= ending.size() &&
           fileName.compare(fileName.size() - ending.size(), ending.size(), ending) == 0;
}
}

std::vector<std::string> GenerateSourceFiles(const TProjectChoices& choices, const std::string& programFolder,
                                             const wizards::TOutputPrompts& prompts)
{
    TProjectFiles project = ProjectFiles(choices, FolderTemplates(programFolder));
    std::vector<std::string> written;
    for (const TGeneratedFile& file : project.files)
        if (wizards::WriteGeneratedFile(file.fileName, file.text, " alread exists.  Replace file?", prompts))
            written.push_back(file.fileName);
    std::stable_partition(written.begin(), written.end(), IsDelphiProjectFile);
    if (!project.missingTemplates.empty()) {
        std::string names;
        for (const std::string& name : project.missingTemplates)
            names += "\r\n" + programFolder + name;
        prompts.showError("These template files could not be read, so the generated source is incomplete:" + names);
    }
    return written;
}

}
