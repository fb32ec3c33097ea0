#include "source_generator.h"

#include "forms/file_helpers.h"
#include "forms/message_dialogs.h"

#include <algorithm>
#include <cstdio>

namespace plugwright {

namespace {
enum class WriteOutcome
{
    Written,
    Declined,
    Failed,
};

WriteOutcome WriteOutputFile(const TGeneratedFile& file)
{
    if (forms::FileExists(file.fileName) && !forms::WarningYesNo(file.fileName + " alread exists.  Replace file?"))
        return WriteOutcome::Declined;
    // Binary: the texts carry their own "\r\n" line ends.
    FILE* stream = std::fopen(file.fileName.c_str(), "wb");
    if (!stream)
        return WriteOutcome::Failed;
    bool written = std::fwrite(file.text.data(), 1, file.text.size(), stream) == file.text.size();
    if (std::fclose(stream) != 0)
        written = false;
    return written ? WriteOutcome::Written : WriteOutcome::Failed;
}

// The Delphi project file, which the files-created list names before the
// unit that is written ahead of it.
bool IsDelphiProjectFile(const std::string& fileName)
{
    const std::string ending = ".dpr";
    return fileName.size() >= ending.size() &&
           fileName.compare(fileName.size() - ending.size(), ending.size(), ending) == 0;
}
}

std::vector<std::string> GenerateSourceFiles(const TProjectChoices& choices, const std::string& programFolder)
{
    TProjectFiles project = ProjectFiles(choices, FolderTemplates(programFolder));
    std::vector<std::string> written;
    for (const TGeneratedFile& file : project.files) {
        WriteOutcome outcome = WriteOutputFile(file);
        if (outcome == WriteOutcome::Written)
            written.push_back(file.fileName);
        else if (outcome == WriteOutcome::Failed)
            forms::ShowError("The file " + file.fileName + " could not be written.");
    }
    std::stable_partition(written.begin(), written.end(), IsDelphiProjectFile);
    if (!project.missingTemplates.empty()) {
        std::string names;
        for (const std::string& name : project.missingTemplates)
            names += "\r\n" + programFolder + name;
        forms::ShowError("These template files could not be read, so the generated source is incomplete:" + names);
    }
    return written;
}

}
