// Start-up: the shared code found through the registry and bound, or the
// one message and the wizard closed.
#include "tests/wizards/plugwright/wizard_fixture.h"

#include "forms/application.h"
#include "wizards/plugwright/shared_code.h"

namespace plugwright {
namespace {

const char kStartFailed[] = "Unable to start Wizard\r\nShared Code could not be found";

TEST_F(WizardTest, StartsOnTheFirstPageInTheFolderCurrentAtStart)
{
    char before[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, before);
    Start();
    EXPECT_TRUE(wizard->Visible());
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_EQ(wizard->Caption(), "Vantrell Third Party DLL Wizard");
    EXPECT_EQ(wizard->nbWizard.PageIndex(), 0);
    EXPECT_FALSE(wizard->btnBack.Enabled());
    EXPECT_EQ(wizard->btnNext.Caption(), "&Next >");
    EXPECT_EQ(wizard->edProjPath.Text(), before);
    EXPECT_EQ(wizard->ProgramFolder, forms::ProgramFolder());
    EXPECT_EQ(wizard->rgrpDevPlatform.ItemIndex(), 0);
    EXPECT_EQ(wizard->rgrpApp.ItemIndex(), 0);
    EXPECT_EQ(wizard->rgrpAdd.ItemIndex(), 1);
    // The shared-code folder (the list's first item) stays current.
    char current[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, current);
    EXPECT_EQ(std::string(current) + "\\", forms::ProgramFolder());
    EXPECT_NE(g_sharedCode.KpidCommandGetName, nullptr);
}

TEST_F(WizardTest, MissingSharedCodeShowsOneMessageAndCloses)
{
    ScratchFolder onlyCore, onlyRtlib;
    std::string bin = forms::ProgramFolder();
    ::CopyFileA((bin + "kdcore70.dll").c_str(), (onlyCore.path() + "\\kdcore70.dll").c_str(), FALSE);
    ::CopyFileA((bin + "rtlib70.dll").c_str(), (onlyRtlib.path() + "\\rtlib70.dll").c_str(), FALSE);
    struct Row
    {
        const char* what;
        std::optional<std::string> folder;
    } rows[] = {
        {"no registry value", std::nullopt},
        {"a folder that does not exist", scratch.path() + "\\missing"},
        {"kdcore70 missing", onlyRtlib.path()},
        {"rtlib70 missing", onlyCore.path()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.folder)
            registry.setString(HKEY_LOCAL_MACHINE, kSharedCodeKey, "7", *row.folder);
        else
            registry.removeValue(HKEY_LOCAL_MACHINE, kSharedCodeKey, "7");
        ui.ClearBoxes();
        Start();
        EXPECT_EQ(ui.BoxTexts(), std::vector<std::string>{kStartFailed});
        EXPECT_FALSE(wizard->Visible());
        EXPECT_EQ(g_sharedCode.kdcore, nullptr);
        EXPECT_EQ(g_sharedCode.rtlib, nullptr);
        forms.reset();
    }
}

}
}
