// The commands page: the application's commands read from its command
// library, read again only when the application changed, and the watch list.
#include "tests/wizards/plugwright/wizard_fixture.h"

#include "forms/application.h"
#include "wizards/plugwright/page_flow.h"
#include "suite/include/rtlib70.h"

namespace plugwright {
namespace {

using Texts = std::vector<std::string>;

const Texts kLexaroCommands = {"SelectWord", "TableCreate", "Toggle", "Indent",     "FileOpen", "SetTitle",
                               "Justify",    "MarginLeft",  "Type",   "ExitLexaro", "Font",     "FileSave"};
const Texts kVizmoraCommands = {"FileOpenDlg",        "ChartCreateDlg", "AddArc", "FileSaveAs",
                                "EnvCurrentFileName", "SlideAlign"};
const char kAdvice[] = "\r\nYou can continue with the Wizard and manually make the changes to your source code "
                       "file, or you can Cancel and try reinstalling the Brindle Application";

int OpenCommandHandles()
{
    auto count = reinterpret_cast<PFN_RtlibTestOpenCommandCount>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA(RTLIB70_DLL), "RtlibTestOpenCommandCount")));
    return count ? count() : -1;
}

class CommandListTest : public WizardTest
{
protected:
    CommandListTest()
    {
        Start();
        PassProjectPage(scratch.path(), "Demo");
        ui.ClearBoxes();
    }
};

TEST_F(CommandListTest, ListsTheNamesInResourceOrderWithoutUnknownIdsAndQuestionMarks)
{
    struct Row
    {
        int application;
        const char* label;
        const Texts& names;
    } rows[] = {{0, "Lexaro Commands:", kLexaroCommands}, {1, "Vizmora Commands:", kVizmoraCommands}};
    for (const Row& row : rows) {
        PassChoices(row.application, false);
        ASSERT_EQ(wizard->nbWizard.PageIndex(), kCommandsPage);
        EXPECT_EQ(wizard->lblCommands.Caption(), row.label);
        EXPECT_EQ(wizard->lbCommands.Items(), row.names);
        EXPECT_EQ(OpenCommandHandles(), 0);
        wizard->btnBack.Click();
        wizard->btnBack.Click();
    }
    EXPECT_EQ(ui.BoxTexts(), Texts{});
}

TEST_F(CommandListTest, ALibraryOrIndexThatCannotBeFoundSkipsTheCommandsPage)
{
    struct Row
    {
        const char* what;
        std::optional<std::string> library;
        std::string message;
    } rows[] = {
        {"no registry value", std::nullopt, std::string("Unable to locate the applications Command file") + kAdvice},
        {"no such file", scratch.path() + "\\none.dll", std::string("Unable to locate the applications Command file") + kAdvice},
        {"no id list", forms::ProgramFolder() + "kdcore70.dll",
         std::string("Unable to locate the applications Command file index") + kAdvice},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        if (row.library)
            registry.setString(HKEY_LOCAL_MACHINE, kLexaroKey, "US", *row.library);
        else
            registry.removeValue(HKEY_LOCAL_MACHINE, kLexaroKey, "US");
        ui.ClearBoxes();
        PassChoices(0, false);
        EXPECT_EQ(ui.BoxTexts(), Texts{row.message});
        EXPECT_EQ(wizard->nbWizard.PageIndex(), kLastPage);
        EXPECT_EQ(wizard->btnNext.Caption(), "Finish");
        EXPECT_EQ(wizard->lbCommands.Count(), 0);
        // Back goes through the (empty) commands page to the choices.
        wizard->btnBack.Click();
        EXPECT_EQ(wizard->btnNext.Caption(), "&Next >");
        wizard->btnBack.Click();
        wizard->btnBack.Click();
        ASSERT_EQ(wizard->nbWizard.PageIndex(), kApplicationPage);
    }
    // The list is tried again once the library is back.
    registry.setString(HKEY_LOCAL_MACHINE, kLexaroKey, "US", forms::ProgramFolder() + "lxcmds70.dll");
    PassChoices(0, false);
    EXPECT_EQ(wizard->lbCommands.Items(), kLexaroCommands);
}

TEST_F(CommandListTest, TheListIsReadAgainOnlyAfterTheApplicationChanged)
{
    wizard->rgrpApp.ClickItem(1);
    wizard->rgrpApp.ClickItem(0);
    PassChoices(0, false);
    ASSERT_EQ(wizard->lbCommands.Items(), kLexaroCommands);
    wizard->lbCommands.SetItemIndex(4);
    wizard->lbCommandsDblClick();

    // A second visit reads nothing: the library is gone without a message.
    registry.removeValue(HKEY_LOCAL_MACHINE, kLexaroKey, "US");
    wizard->btnBack.Click();
    wizard->btnNext.Click();
    EXPECT_EQ(wizard->nbWizard.PageIndex(), kCommandsPage);
    EXPECT_EQ(wizard->lbCommands.Items(), kLexaroCommands);
    EXPECT_EQ(ui.BoxTexts(), Texts{});

    // Another application is read, and the watch list stays.
    wizard->btnBack.Click();
    wizard->btnBack.Click();
    PassChoices(1, false);
    EXPECT_EQ(wizard->lbCommands.Items(), kVizmoraCommands);
    EXPECT_EQ(wizard->lbWatch.Items(), Texts{"FileOpen"});
}

TEST_F(CommandListTest, WatchListTakesACommandTwiceAndDropsOnlyFromTheOtherList)
{
    PassChoices(0, false);
    wizard->lbWatchDblClick();
    wizard->lbCommandsDblClick();
    EXPECT_EQ(wizard->lbWatch.Count(), 0);
    wizard->lbCommands.SetItemIndex(4);
    wizard->sbtnAddCommand.Click();
    wizard->lbCommandsDblClick();
    wizard->lbCommands.SetItemIndex(0);
    EXPECT_TRUE(wizard->lbWatch.DropFrom(wizard->lbCommands));
    EXPECT_EQ(wizard->lbWatch.Items(), (Texts{"FileOpen", "FileOpen", "SelectWord"}));

    // A drag that ends on its own list drops nothing.
    wizard->lbWatch.SetItemIndex(2);
    EXPECT_FALSE(wizard->lbCommands.DropFrom(wizard->lbCommands));
    EXPECT_FALSE(wizard->lbWatch.DropFrom(wizard->lbWatch));
    EXPECT_EQ(wizard->lbWatch.Count(), 3);

    EXPECT_TRUE(wizard->lbCommands.DropFrom(wizard->lbWatch));
    wizard->lbWatch.SetItemIndex(0);
    wizard->sbtnDelCommand.Click();
    EXPECT_EQ(wizard->lbWatch.Items(), Texts{"FileOpen"});
}

}
}
