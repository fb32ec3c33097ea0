// The wizard's pages driven as the user drives them: the project path that
// follows the typed name, the checks on leaving the project page and the
// function page, the Finish caption, and the function list's buttons.
#include "tests/wizards/cellwright/wizard_fixture.h"

#include "forms/application.h"
#include "forms/file_helpers.h"

using namespace cellwright;

namespace {

using Texts = std::vector<std::string>;

TEST_F(WizardTest, StartsOnTheFirstPageWithBackDisabledAndThePathInTheProgramFolder)
{
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 0);
    EXPECT_FALSE(wizard.btnBack.Enabled());
    EXPECT_EQ(wizard.btnNext.Caption(), "&Next >");
    EXPECT_EQ(wizard.eProjectPath.Text(), forms::ProgramFolder());
    EXPECT_EQ(wizard.Caption(), "Tabulon Custom DLL Wizard");
}

TEST_F(WizardTest, ControlsCarryTheirTextsWithoutStrayMnemonics)
{
    const std::pair<const forms::TControl*, const char*> texts[] = {
        {&wizard.rCompilerTypes, " &Development Platform "},
        {&wizard.lblProjectName, "Project Name:"},
        {&wizard.lblProjectPath, "Project Path:"},
        {&wizard.lblFunctions, "Custom Functions:"},
        {&wizard.lblProjDirName, "Creating Project Files in:"},
        {&wizard.btnEditFunction, "Edit"},
        {&wizard.btnDeleteFunction, "Delete"},
        {&wizard.btnAddFunction, "Add"},
        {&wizard.btnBack, "< &Back"},
        {&wizard.btnCancel, "Cancel"},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(control->Text(), text);
}

struct PathCase
{
    const char* path;
    const char* keys;
    const char* expected;
};

TEST_F(WizardTest, ThePathEndsInTheNameAsItIsTypedKeyByKey)
{
    const PathCase cases[] = {
        {"C:\\out\\", "a", "C:\\out\\a"},
        {"C:\\out\\", "ab", "C:\\out\\ab"},
        {"C:\\out", "ab", "C:\\out\\ab"},
        {"C:\\out\\", "a_b", "C:\\out\\ab"},
        {"C:\\out\\", "a-b.c d", "C:\\out\\abcd"},
        {"C:\\out\\", "ab\b", "C:\\out\\a"},
        {"C:\\out\\", "a\b", "C:\\out\\"},
        {"C:\\out\\", "a\bZ9", "C:\\out\\Z9"},
    };
    for (const PathCase& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " + " + c.keys);
        wizard.eProjectName.SetText("");
        wizard.eProjectPath.SetText(c.path);
        TypeName(c.keys);
        EXPECT_EQ(wizard.eProjectPath.Text(), c.expected);
    }
}

TEST_F(WizardTest, AClearedPathBecomesABackslash)
{
    wizard.eProjectPath.SetText("");
    EXPECT_EQ(wizard.eProjectPath.Text(), "\\");
    TypeName("ab");
    EXPECT_EQ(wizard.eProjectPath.Text(), "\\ab");
}

TEST_F(WizardTest, APastedNameLosesWhatTheKeysRefuseAndThePathTakesTheRest)
{
    wizard.eProjectPath.SetText("C:\\out\\");
    wizard.eProjectName.SetText("My-Project 2_x");
    EXPECT_EQ(wizard.eProjectName.Text(), "MyProject2x");
    EXPECT_EQ(wizard.eProjectPath.Text(), "C:\\out\\MyProject2x");
    TypeName("y");
    EXPECT_EQ(wizard.eProjectPath.Text(), "C:\\out\\MyProject2xy");
}

TEST_F(WizardTest, ABrowsedFolderTakesTheNameAndTheNextKeyReplacesIt)
{
    wizard.nbWizard.SetPageIndex(2);
    TypeName("Ab");
    ui.BrowseAnswer("C:\\x");
    wizard.btnOpenDialog.Click();
    EXPECT_EQ(wizard.eProjectPath.Text(), "C:\\x\\Ab");
    EXPECT_TRUE(wizard.eProjectName.Focused());
    TypeName("c");
    EXPECT_EQ(wizard.eProjectPath.Text(), "C:\\x\\Abc");
    ui.BrowseAnswer("C:\\");
    wizard.btnOpenDialog.Click();
    EXPECT_EQ(wizard.eProjectPath.Text(), "C:\\Abc");
    ui.BrowseAnswer(std::nullopt);
    wizard.eProjectPath.SetFocus();
    wizard.btnOpenDialog.Click();
    EXPECT_EQ(wizard.eProjectPath.Text(), "C:\\Abc");
    EXPECT_TRUE(wizard.eProjectName.Focused());
    EXPECT_EQ(ui.Browses(), 3);
}

TEST_F(WizardTest, ABrowsedFolderBeforeAnyNameEndsInABackslash)
{
    wizard.nbWizard.SetPageIndex(2);
    ui.BrowseAnswer("D:\\work");
    wizard.btnOpenDialog.Click();
    EXPECT_EQ(wizard.eProjectPath.Text(), "D:\\work\\");
    TypeName("a");
    EXPECT_EQ(wizard.eProjectPath.Text(), "D:\\work\\a");
}

TEST_F(WizardTest, LeavingTheFirstPageSelectsBorlandEachTime)
{
    wizard.btnNext.Click();
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 1);
    EXPECT_TRUE(wizard.btnBack.Enabled());
    EXPECT_EQ(wizard.rCompilerTypes.ItemIndex(), 0);
    wizard.rCompilerTypes.ClickItem(1);
    EXPECT_EQ(wizard.CompilerType, 1);
    wizard.btnBack.Click();
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 0);
    EXPECT_FALSE(wizard.btnBack.Enabled());
    wizard.btnNext.Click();
    EXPECT_EQ(wizard.rCompilerTypes.ItemIndex(), 0);
    EXPECT_EQ(wizard.CompilerType, 0);
}

TEST_F(WizardTest, AMissingFolderIsCreatedOnlyAfterYes)
{
    wizard.btnNext.Click();
    wizard.btnNext.Click();
    EXPECT_TRUE(wizard.eProjectName.Focused());
    wizard.eProjectPath.SetText(scratch.path() + "\\");
    TypeName("Addin");
    std::string folder = scratch.path() + "\\Addin";
    wizard.btnNext.Click();
    EXPECT_EQ(ui.BoxTexts(), (Texts{"\"" + folder + "\" does not exist.\r\nCreate Directory?"}));
    EXPECT_EQ(ui.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 2);
    EXPECT_TRUE(wizard.eProjectPath.Focused());
    EXPECT_FALSE(forms::DirectoryExists(folder));
    ui.Answer(IDYES);
    wizard.btnNext.Click();
    EXPECT_TRUE(forms::DirectoryExists(folder));
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 3);
}

TEST_F(WizardTest, AFolderThatCannotBeCreatedIsReportedAndKeepsTheUserOnThePage)
{
    WriteWholeFile(scratch.path() + "\\file", "");
    wizard.btnNext.Click();
    wizard.btnNext.Click();
    wizard.eProjectPath.SetText(scratch.path() + "\\file\\");
    TypeName("Addin");
    ui.Answer(IDYES);
    wizard.btnNext.Click();
    ASSERT_EQ(ui.Boxes().size(), 2u);
    EXPECT_EQ(ui.Boxes()[1].text, "The directory \"" + scratch.path() + "\\file\\Addin\" could not be created.");
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 2);
    EXPECT_TRUE(wizard.eProjectPath.Focused());
}

TEST_F(WizardTest, AProjectNameThatIsNoIdentifierKeepsTheUserOnThePage)
{
    for (const char* name : {"", "1abc"}) {
        SCOPED_TRACE(name);
        ui.ClearBoxes();
        wizard.nbWizard.SetPageIndex(2);
        wizard.eProjectName.SetText(name);
        wizard.eProjectPath.SetText(scratch.path());
        wizard.eProjectPath.SetFocus();
        wizard.btnNext.Click();
        EXPECT_EQ(ui.BoxTexts(), (Texts{"You must enter a valid project name before continuing!"}));
        EXPECT_EQ(ui.Boxes()[0].caption, forms::Application().Title());
        EXPECT_EQ(wizard.nbWizard.PageIndex(), 2);
        EXPECT_TRUE(wizard.eProjectName.Focused());
    }
}

TEST_F(WizardTest, AnEmptyFunctionListIsQuestionedAndFinishShowsOnTheLastPage)
{
    PassProjectPage(scratch.path() + "\\", "Addin");
    ui.ClearBoxes();
    wizard.btnNext.Click();
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].caption, "Warning");
    EXPECT_EQ(ui.Boxes()[0].text, "No custom functions have been created.  Do you want to continue?");
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 3);
    EXPECT_EQ(wizard.eProjDirName.Text(), scratch.path() + "\\Addin\\");
    EXPECT_EQ(wizard.btnNext.Caption(), "&Next >");
    ui.Answer(IDYES);
    wizard.btnNext.Click();
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 4);
    EXPECT_EQ(wizard.btnNext.Caption(), "Finish");
    wizard.btnBack.Click();
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 3);
    EXPECT_EQ(wizard.btnNext.Caption(), "&Next >");
}

TEST_F(WizardTest, WithFunctionsPageThreeGoesOnWithoutAQuestion)
{
    PassProjectPage(scratch.path() + "\\", "Addin");
    AddFunction("Sum");
    ui.ClearBoxes();
    wizard.btnNext.Click();
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_EQ(wizard.nbWizard.PageIndex(), 4);
}

TEST_F(WizardTest, ANameChangedAfterPageThreeGoesBehindTheOldOne)
{
    PassProjectPage(scratch.path() + "\\", "ab");
    AddFunction("Sum");
    wizard.btnNext.Click();
    wizard.btnBack.Click();
    wizard.btnBack.Click();
    TypeName("c");
    EXPECT_EQ(wizard.eProjectPath.Text(), scratch.path() + "\\ab\\abc");
}

TEST_F(WizardTest, EditAndDeleteNeedASelectionAndActOnTheFirstFunctionOfItsName)
{
    PassProjectPage(scratch.path() + "\\", "Addin");
    EXPECT_FALSE(wizard.btnEditFunction.Enabled());
    EXPECT_FALSE(wizard.btnDeleteFunction.Enabled());
    for (const char* name : {"f", "g", "f"})
        AddFunction(name);
    ui.ClearBoxes();
    EXPECT_TRUE(wizard.btnEditFunction.Enabled());
    wizard.Functions[2]->ReturnType = "the second f";
    wizard.lbFunctionList.SetItemIndex(-1);
    wizard.btnEditFunctionClick();
    wizard.btnDeleteFunctionClick();
    EXPECT_EQ(ui.BoxTexts(), (Texts{"No function selected!"}));
    EXPECT_EQ(wizard.lbFunctionList.Count(), 3);

    wizard.lbFunctionList.SetItemIndex(2);
    std::string edited;
    ui.WhenShown("frmFunctionInfo", [&](forms::TForm&) { edited = dialog.Func->ReturnType; });
    wizard.btnEditFunction.Click();
    EXPECT_TRUE(wizard.EditMode);
    EXPECT_EQ(wizard.EditIndex, 0);
    EXPECT_EQ(edited, "void");

    wizard.btnDeleteFunction.Click();
    EXPECT_EQ(wizard.lbFunctionList.Items(), (Texts{"f", "g"}));
    ASSERT_EQ(wizard.Functions.size(), 2u);
    EXPECT_EQ(wizard.Functions[1]->ReturnType, "the second f");
    for (int line = 1; line >= 0; --line) {
        wizard.lbFunctionList.SetItemIndex(line);
        wizard.btnDeleteFunction.Click();
    }
    EXPECT_FALSE(wizard.btnEditFunction.Enabled());
    EXPECT_FALSE(wizard.btnDeleteFunction.Enabled());
    EXPECT_TRUE(wizard.Functions.empty());
}

TEST_F(WizardTest, CancelClosesTheWizard)
{
    EXPECT_TRUE(wizard.Visible());
    wizard.btnCancel.Click();
    EXPECT_FALSE(wizard.Visible());
}

}
