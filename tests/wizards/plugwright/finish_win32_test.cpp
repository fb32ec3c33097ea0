// Finish: the project written into its folder, an existing file replaced
// only on Yes, failures reported, and only the files written listed.
#include "tests/wizards/plugwright/wizard_fixture.h"

#include "forms/application.h"
#include "forms/file_helpers.h"
#include "wizards/plugwright/page_flow.h"

namespace plugwright {
namespace {

using Texts = std::vector<std::string>;

class FinishTest : public WizardTest
{
protected:
    FinishTest()
    {
        Start();
        // The name typed is appended to the folder.
        project = scratch.path() + "\\Demo\\Demo";
    }
    // A project with one menu item and one button, FileOpen watched, up to
    // the last page.
    void ComeToTheLastPage(int platform)
    {
        wizard->btnNext.Click();
        wizard->rgrpDevPlatform.ClickItem(platform);
        wizard->btnNext.Click();
        wizard->edProjPath.SetText(scratch.path());
        Type(wizard->edProjName, "Demo");
        ui.Answer(IDYES);
        wizard->btnNext.Click();
        PassChoices(0, true);
        AddItem([](TfrmMenuOptions& dialog) {
            dialog.rgrpThetaOptions.ClickItem(2);
            dialog.edIdentifier.SetText("Run");
            dialog.edMenuText.SetText("Run");
            dialog.edBtnText.SetText("Run");
            dialog.edBmpFile.SetText("C:\\art\\run.bmp");
        });
        wizard->btnNext.Click();
        wizard->lbCommands.SetItemIndex(wizard->lbCommands.IndexOf("FileOpen"));
        wizard->lbCommandsDblClick();
        wizard->btnNext.Click();
        ASSERT_EQ(wizard->nbWizard.PageIndex(), kLastPage);
        ASSERT_EQ(wizard->btnNext.Caption(), "Finish");
        ui.ClearBoxes();
    }
    Texts Listed() const { return forms->FrmCode.memoSourceFiles.Lines(); }

    std::string project;
};

TEST_F(FinishTest, WritesTheCProjectListsItAndCloses)
{
    ComeToTheLastPage(0);
    wizard->btnNext.Click();
    Texts files = {project + ".c", project + ".h", project + ".def", project + ".rc"};
    EXPECT_EQ(Listed(), files);
    for (const std::string& file : files)
        EXPECT_TRUE(forms::FileExists(file)) << file;
    std::string source = ReadWholeFile(project + ".c");
    std::string temp3 = ReadWholeFile(forms::ProgramFolder() + "temp3.c");
    ASSERT_FALSE(temp3.empty());
    EXPECT_EQ(source.substr(0, source.find("\r\n")), "#include <windows.h>");
    EXPECT_EQ(source.substr(source.size() - temp3.size()), temp3);
    EXPECT_NE(source.find("\tif( lpRetData->lpTokenData->wTokenID  == LX_FileOpen)\r\n"), std::string::npos);
    EXPECT_EQ(ReadWholeFile(project + ".rc"), "BMP_Run\tBITMAP\t\"C:\\\\art\\\\run.bmp\"\r\n");
    EXPECT_EQ(wizard->edProjPath.Text(), scratch.path() + "\\Demo\\");
    EXPECT_EQ(ui.ModalForms(), (Texts{"frmMenuOptions", "FrmCode", "frmReadme"}));
    EXPECT_EQ(forms->FrmCode.Caption(), "Source Code Files Created:");
    EXPECT_FALSE(wizard->Visible());
    EXPECT_TRUE(ui.Boxes().empty());
}

TEST_F(FinishTest, WritesTheDelphiProject)
{
    ComeToTheLastPage(1);
    wizard->btnNext.Click();
    EXPECT_EQ(Listed(), (Texts{project + ".dpr", project + "tph.pas", project + ".rc"}));
    EXPECT_EQ(ReadWholeFile(project + ".dpr").substr(0, 15), "library Demo;\r\n");
}

TEST_F(FinishTest, TheDelphiListNamesOnlyTheFilesWrittenTheProjectFileFirst)
{
    struct Case
    {
        const char* declined;
        Texts listed;
    };
    const Case cases[] = {
        {"tph.pas", {".dpr", ".rc"}},
        {".dpr", {"tph.pas", ".rc"}},
        {".rc", {".dpr", "tph.pas"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.declined);
        // A new start in a new project folder.
        for (const char* ending : {"tph.pas", ".dpr", ".rc"})
            ::DeleteFileA((project + ending).c_str());
        ::RemoveDirectoryA((scratch.path() + "\\Demo").c_str());
        Start();
        ComeToTheLastPage(1);
        WriteWholeFile(project + c.declined, "mine");
        ui.Answer(IDNO);
        wizard->btnNext.Click();
        Texts listed;
        for (const std::string& ending : c.listed)
            listed.push_back(project + ending);
        EXPECT_EQ(Listed(), listed);
        EXPECT_EQ(ReadWholeFile(project + c.declined), "mine");
    }
}

TEST_F(FinishTest, ADeclinedReplacementLeavesThatFileAndWritesTheRest)
{
    ComeToTheLastPage(0);
    WriteWholeFile(project + ".h", "mine");
    ui.Answer(IDNO);
    wizard->btnNext.Click();
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].caption, "Warning");
    EXPECT_EQ(ui.Boxes()[0].text, project + ".h alread exists.  Replace file?");
    EXPECT_EQ(ReadWholeFile(project + ".h"), "mine");
    EXPECT_TRUE(forms::FileExists(project + ".def"));
    EXPECT_EQ(Listed(), (Texts{project + ".c", project + ".def", project + ".rc"}));
}

TEST_F(FinishTest, AnAcceptedReplacementIsWrittenAndListed)
{
    ComeToTheLastPage(0);
    WriteWholeFile(project + ".def", "old");
    ui.Answer(IDYES);
    wizard->btnNext.Click();
    EXPECT_EQ(ReadWholeFile(project + ".def").substr(0, 14), "LIBRARY Demo\r\n");
    EXPECT_EQ(Listed().size(), 4u);
}

TEST_F(FinishTest, AFileThatCannotBeWrittenIsReportedAndLeftOut)
{
    ComeToTheLastPage(0);
    ::CreateDirectoryA((project + ".def").c_str(), nullptr);
    wizard->btnNext.Click();
    EXPECT_EQ(ui.BoxTexts(), Texts{"The file " + project + ".def could not be written."});
    EXPECT_EQ(Listed(), (Texts{project + ".c", project + ".h", project + ".rc"}));
}

TEST_F(FinishTest, MissingTemplatesAreNamedInOneWarningAndTheFilesStillWritten)
{
    ComeToTheLastPage(0);
    ScratchFolder empty;
    wizard->ProgramFolder = empty.path() + "\\";
    wizard->btnNext.Click();
    ASSERT_EQ(ui.Boxes().size(), 1u);
    std::string folder = wizard->ProgramFolder;
    EXPECT_EQ(ui.Boxes()[0].text, "These template files could not be read, so the generated source is incomplete:"
                                  "\r\n" + folder + "temp1.c\r\n" + folder + "temp2.c\r\n" + folder +
                                      "temp3.c\r\n" + folder + "temp1.h\r\n" + folder + "temp1.def");
    EXPECT_EQ(Listed().size(), 4u);
}

}
}
