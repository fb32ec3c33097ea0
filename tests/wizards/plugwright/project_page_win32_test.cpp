// The project page: the path that follows the typed name, the folder
// created on request, the name check, and the pages after it.
#include "tests/wizards/plugwright/wizard_fixture.h"

#include "forms/file_helpers.h"
#include "wizards/plugwright/page_flow.h"

namespace plugwright {
namespace {

using Texts = std::vector<std::string>;

class ProjectPageTest : public WizardTest
{
protected:
    ProjectPageTest()
    {
        Start();
        wizard->btnNext.Click();
        wizard->btnNext.Click();
    }
};

TEST_F(ProjectPageTest, ThePathEndsInTheNameAsItIsTyped)
{
    struct Row
    {
        const char* path;
        const char* keys;
        const char* expected;
    } rows[] = {
        {"C:\\work", "A", "C:\\work\\A"},
        {"C:\\work", "Ab", "C:\\work\\Ab"},
        {"C:\\work\\", "Ab", "C:\\work\\Ab"},
        {"C:\\work", "a_b-c d", "C:\\work\\abcd"},
        {"C:\\work", "ab\b", "C:\\work\\a"},
        {"C:\\work", "a\b", "C:\\work\\"},
        {"C:\\work", "a\bZ9", "C:\\work\\Z9"},
        {"work", "Ab", "work\\Ab"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.path) + " + " + row.keys);
        wizard->edProjName.SetText("");
        wizard->edProjPath.SetText(row.path);
        Type(wizard->edProjName, row.keys);
        EXPECT_EQ(wizard->edProjPath.Text(), row.expected);
    }
}

TEST_F(ProjectPageTest, AClearedPathIsABackslashAndAPasteLosesWhatTheKeysRefuse)
{
    wizard->edProjPath.SetText("");
    EXPECT_EQ(wizard->edProjPath.Text(), "\\");
    Type(wizard->edProjName, "Ab");
    EXPECT_EQ(wizard->edProjPath.Text(), "\\Ab");
    wizard->edProjName.SetText("My-Project 2");
    EXPECT_EQ(wizard->edProjName.Text(), "MyProject2");
    EXPECT_EQ(wizard->edProjPath.Text(), "\\MyProject2");
}

TEST_F(ProjectPageTest, AFolderPickedInTheListReplacesThePathAndTheNextKeyAppends)
{
    Type(wizard->edProjName, "Ab");
    wizard->sbtnDirClick();
    EXPECT_TRUE(wizard->dlbDir.Visible());
    EXPECT_TRUE(wizard->DriveComboBox.Visible());
    wizard->dlbDir.SetDirectory(scratch.path());
    EXPECT_EQ(wizard->edProjPath.Text(), scratch.path());
    Type(wizard->edProjName, "c");
    EXPECT_EQ(wizard->edProjPath.Text(), scratch.path() + "\\Abc");
    wizard->sbtnDirClick();
    EXPECT_FALSE(wizard->dlbDir.Visible());
}

TEST_F(ProjectPageTest, AMissingFolderIsCreatedOnlyOnYes)
{
    std::string folder = scratch.path() + "\\deep\\er";
    wizard->edProjPath.SetText(folder);
    Type(wizard->edProjName, "P");
    wizard->btnNext.Click();
    EXPECT_EQ(ui.BoxTexts(), Texts{folder + "\\P does not exist.\r\nCreate Directory?"});
    EXPECT_EQ(wizard->nbWizard.PageIndex(), kProjectPage);
    EXPECT_TRUE(wizard->edProjPath.Focused());
    EXPECT_FALSE(forms::DirectoryExists(folder));

    ui.Answer(IDYES);
    wizard->btnNext.Click();
    EXPECT_TRUE(forms::DirectoryExists(folder + "\\P"));
    EXPECT_EQ(wizard->nbWizard.PageIndex(), kApplicationPage);
}

TEST_F(ProjectPageTest, AFolderThatCannotBeMadeIsReportedAndThePageStays)
{
    WriteWholeFile(scratch.path() + "\\file", "x");
    wizard->edProjPath.SetText(scratch.path() + "\\file\\sub");
    ui.Answer(IDYES);
    wizard->btnNext.Click();
    EXPECT_EQ(ui.BoxTexts().back(), "Could not create " + scratch.path() + "\\file\\sub");
    EXPECT_EQ(wizard->nbWizard.PageIndex(), kProjectPage);
    EXPECT_TRUE(wizard->edProjPath.Focused());
}

TEST_F(ProjectPageTest, ANameThatIsNoIdentifierIsRefused)
{
    for (const char* name : {"", "1abc"}) {
        ui.ClearBoxes();
        wizard->edProjName.SetText(name);
        wizard->edProjPath.SetText(scratch.path());
        wizard->btnNext.Click();
        EXPECT_EQ(ui.BoxTexts(), Texts{"Valid Project Name required"}) << name;
        EXPECT_TRUE(wizard->edProjName.Focused());
        EXPECT_EQ(wizard->nbWizard.PageIndex(), kProjectPage);
    }
    wizard->edProjName.SetText("");
    Type(wizard->edProjName, std::string(33, 'a'));
    EXPECT_EQ(wizard->edProjName.Text(), std::string(32, 'a'));
}

TEST_F(ProjectPageTest, NoGoesStraightToTheCommandsAndYesThroughTheItems)
{
    wizard->edProjPath.SetText(scratch.path());
    Type(wizard->edProjName, "P");
    ui.Answer(IDYES);
    wizard->btnNext.Click();
    PassChoices(0, false);
    EXPECT_EQ(wizard->nbWizard.PageIndex(), kCommandsPage);
    EXPECT_FALSE(wizard->imgMain.Visible());
    wizard->btnBack.Click();
    EXPECT_EQ(wizard->nbWizard.PageIndex(), kAddItemsPage);
    EXPECT_TRUE(wizard->imgMain.Visible());
    wizard->rgrpAdd.ClickItem(0);
    wizard->btnNext.Click();
    ASSERT_EQ(wizard->nbWizard.PageIndex(), kItemsPage);
    EXPECT_FALSE(wizard->btnEdit.Enabled());
    EXPECT_FALSE(wizard->btnDelete.Enabled());
    ui.ClearBoxes();
    wizard->btnNext.Click();
    EXPECT_EQ(ui.BoxTexts(), Texts{"Identifier required for custom menus and buttons"});
    EXPECT_EQ(wizard->nbWizard.PageIndex(), kItemsPage);
    wizard->btnEdit.SetEnabled(true);
    wizard->btnEdit.Click();
    EXPECT_EQ(ui.BoxTexts().back(), "No Identifier Selected");
    EXPECT_TRUE(ui.ModalForms().empty());
}

TEST_F(ProjectPageTest, BackToTheFirstPageDisablesBack)
{
    wizard->btnBack.Click();
    EXPECT_TRUE(wizard->btnBack.Enabled());
    wizard->btnBack.Click();
    EXPECT_EQ(wizard->nbWizard.PageIndex(), 0);
    EXPECT_FALSE(wizard->btnBack.Enabled());
}

}
}
