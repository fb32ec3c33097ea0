// Writes the sample extension projects with the real templates from the
// program's folder: the word processor's and the presentation program's
// ones with items, sharing a small bitmap for their buttons, and the
// presentation program's one that only watches a command; in C, or in
// Delphi when asked.
// Usage: write_sample_extension <folder> [delphi]
#include "tests/wizards/plugwright/generated_extension/sample_extension.h"

#include "tests/wizards/plugwright/item_fixture.h"
#include "wizards/plugwright/project_files.h"

#include "forms/application.h"
#include "tests/support/file_text.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace plugwright;
using namespace sample_extension;

namespace {
// A 2 x 2, 24-bit bitmap file.
std::string SmallBitmap()
{
    std::vector<unsigned char> bytes = {'B', 'M', 70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,
                                        40, 0, 0, 0, 2, 0, 0, 0, 2, 0, 0, 0, 1, 0, 24, 0,
                                        0, 0, 0, 0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 0, 0, 0, 0, 0, 0};
    bytes.resize(70, 0x80);
    return std::string(bytes.begin(), bytes.end());
}

// A project in the folder with its items (any of them makes the wizard's
// answer "Yes") and one watched command.
TProjectChoices Project(TargetPlatform platform, const std::string& folder, const char* name,
                        TargetApplication application, const TThetaList& items, const char* watched)
{
    TProjectChoices choices;
    choices.platform = platform;
    choices.project = name;
    choices.folder = folder;
    choices.application = application;
    choices.addItems = !items.empty();
    choices.items = &items;
    choices.identifierCount = static_cast<int>(items.size());
    choices.watched = {watched};
    return choices;
}

bool WriteProject(const TProjectChoices& choices)
{
    TProjectFiles project = ProjectFiles(choices, FolderTemplates(forms::ProgramFolder()));
    for (const std::string& missing : project.missingTemplates)
        std::fprintf(stderr, "template missing: %s\n", missing.c_str());
    bool written = project.missingTemplates.empty();
    for (const TGeneratedFile& file : project.files)
        written = WriteFileBytes(file.fileName, file.text) && written;
    return written;
}
}

int main(int argc, char** argv)
{
    bool delphi = argc == 3 && std::string(argv[2]) == "delphi";
    if (argc != 2 && !delphi) {
        std::fprintf(stderr, "usage: write_sample_extension <folder> [delphi]\n");
        return 2;
    }
    TargetPlatform platform = delphi ? PlatformDelphi : PlatformC;
    std::string folder = std::string(argv[1]) + "\\";
    TThetaList samplerItems = Items({
        MenuItem(kPopup, kPopupText, "LX_ToolsMenu", -1, true),
        WithButton(MenuItem(kRun, kRunText, kPopup, 0, false, kRunHint), "Run", kBitmapFile),
        ButtonItem(kBar, "Bar", "", kBarHint),
    });
    TThetaList presenterItems =
        Items({WithButton(MenuItem(kMark, kMarkText, kMarkParent, kMarkPosition, false, kMarkHint), kMark, kBitmapFile)});
    TThetaList none;

    bool written = WriteFileBytes(folder + kBitmapFile, SmallBitmap());
    for (const TProjectChoices& project : {
             Project(platform, folder, kProject, AppLexaro, samplerItems, kWatched),
             Project(platform, folder, kPresenterProject, AppVizmora, presenterItems, kPresenterCommand),
             Project(platform, folder, kWatcherProject, AppVizmora, none, kWatcherCommand),
         })
        written = WriteProject(project) && written;
    return written ? 0 : 1;
}
