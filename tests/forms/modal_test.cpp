// Showing forms modally, through the scripted seam and through the real
// loop, and the message dialogs' captions.
#include "sample_form.h"

#include "forms/application.h"
#include "forms/file_helpers.h"
#include "forms/message_dialogs.h"
#include "forms/testing/scripted_ui.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

using Events = std::vector<std::string>;

TEST(Modal, AScriptedShowingFiresShowRunsTheActionAndEndsWithTheCloseResult)
{
    ScriptedUi ui;
    TSampleForm form;
    ui.WhenShown("frmSample", [](TForm& shown) {
        EXPECT_TRUE(shown.Visible());
        shown.FindAs<TButton>("btnOK")->Click();
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_FALSE(form.Visible());
    EXPECT_EQ(form.events, (Events{"show", "btnOK click", "close"}));
    EXPECT_EQ(ui.ModalForms(), (std::vector<std::string>{"frmSample"}));
}

TEST(Modal, TheRealLoopRunsUntilTheFormClosesAndLeavesOtherFormsEnabled)
{
    TSampleForm other;
    other.Show();
    TSampleForm form;
    form.Create();
    form.OnShow = [&] {
        EXPECT_FALSE(::IsWindowEnabled(other.Handle()));
        ::PostMessageA(form.btnOK.Handle(), BM_CLICK, 0, 0);
    };
    EXPECT_EQ(form.RunModal(), mrCancel);
    EXPECT_EQ(form.events, (Events{"btnOK click", "close"}));
    EXPECT_TRUE(::IsWindowEnabled(other.Handle()));
}

TEST(Modal, MessageDialogsCarryTheirCaptionsAndAnswer)
{
    ScriptedUi ui;
    ui.Answer(IDYES);
    ui.Answer(IDNO);
    ShowMessage("plain");
    EXPECT_TRUE(ConfirmYesNo("sure?"));
    EXPECT_FALSE(WarningYesNo("really?"));
    ShowError("broken");
    ASSERT_EQ(ui.Boxes().size(), 4u);
    EXPECT_EQ(ui.Boxes()[0].caption, "forms_tests");
    EXPECT_EQ(ui.Boxes()[1].caption, "Confirm");
    EXPECT_EQ(ui.Boxes()[1].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(ui.Boxes()[2].caption, "Warning");
    EXPECT_EQ(ui.Boxes()[3].caption, "Error");
    EXPECT_EQ(ui.BoxTexts(), (std::vector<std::string>{"plain", "sure?", "really?", "broken"}));
}

TEST(Folders, ForceDirectoriesMakesEveryMissingParent)
{
    ScratchFolder scratch;
    std::string root = scratch.path() + "\\new";
    std::string deep = root + "\\a\\b\\";
    EXPECT_FALSE(DirectoryExists(root));
    EXPECT_TRUE(ForceDirectories(deep));
    EXPECT_TRUE(DirectoryExists(root + "\\a\\b"));
    EXPECT_TRUE(ForceDirectories(deep));
    EXPECT_FALSE(ForceDirectories(root + "\\a\\b\\" + std::string(300, 'x')));
}

}
