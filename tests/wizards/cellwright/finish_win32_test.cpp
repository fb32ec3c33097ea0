// Finish: both files on disk with the generators' bytes, listed in the
// files form, then the notes; an existing file replaced only after Yes, a
// file that cannot be written reported and left out.
#include "tests/wizards/cellwright/wizard_fixture.h"

#include "wizards/cellwright/addin_files.h"

using namespace cellwright;

namespace {

using Texts = std::vector<std::string>;

// Holds the walk to the last page and the expected texts. The files land in a subfolder of the
// scratch folder named after the project, here addin. Each test begins with ReachLastPage, because
// the folder and the two functions it leaves are what Next on page 4 works from.
class FinishTest : public WizardTest
{
protected:
    // Through every page with two functions, up to the last page.
    void ReachLastPage()
    {
        PassProjectPage(scratch.path() + "\\", "addin");
        AddFunction("Sum");
        AddFunction("Rows");
        wizard.btnNext.Click();
        ASSERT_EQ(wizard.nbWizard.PageIndex(), 4);
        // Drops the boxes met on the way, so the tests count from zero. The record of modal forms
        // stays, which is why the first test still finds frmFunctionInfo twice, once for each
        // function added.
        ui.ClearBoxes();
    }
    std::string Folder() const { return scratch.path() + "\\addin\\"; }
    // Computed at the call from the wizard's current choices, so a match shows that the file got
    // the generator's bytes, not that these bytes are right.
    std::string SourceText() const { return AddinSourceText({"addin", wizard.CompilerType, &wizard.Functions}); }
    std::string DefinitionText() const
    {
        return AddinDefinitionText({"addin", wizard.CompilerType, &wizard.Functions});
    }
};

TEST_F(FinishTest, WritesBothFilesListsThemShowsTheNotesAndCloses)
{
    ReachLastPage();
    wizard.btnNext.Click();
    EXPECT_EQ(ReadWholeFile(Folder() + "addin.c"), SourceText());
    EXPECT_EQ(ReadWholeFile(Folder() + "addin.def"), DefinitionText());
    EXPECT_EQ(forms.frmCodeMsg.mFileList.Lines(), (Texts{Folder() + "addin.c", Folder() + "addin.def"}));
    EXPECT_EQ(ui.ModalForms(), (Texts{"frmFunctionInfo", "frmFunctionInfo", "frmCodeMsg", "frmNotes"}));
    EXPECT_TRUE(ui.Boxes().empty());
    EXPECT_FALSE(wizard.Visible());
}

TEST_F(FinishTest, TheMicrosoftChoiceReachesTheFiles)
{
    ReachLastPage();
    // Three clicks lead from page 4 back to page 1. The four clicks on Next below pass pages 1, 2
    // and 3, and the fourth, on page 4, finishes.
    for (int page = 4; page > 1; --page)
        wizard.btnBack.Click();
    wizard.rCompilerTypes.ClickItem(1);
    for (int page = 1; page <= 4; ++page)
        wizard.btnNext.Click();
    EXPECT_EQ(wizard.CompilerType, 1);
    EXPECT_EQ(ReadWholeFile(Folder() + "addin.c"), SourceText());
    // SourceText follows the wizard's own choice, so the start of the text is pinned as well: CR
    // LF and the 16 characters of the guard's first line make 18.
    EXPECT_EQ(SourceText().substr(0, 18), "\r\n#ifndef _MSC_VER");
}

TEST_F(FinishTest, AnExistingFileIsReplacedOnlyAfterYes)
{
    ReachLastPage();
    WriteWholeFile(Folder() + "addin.c", "old source");
    WriteWholeFile(Folder() + "addin.def", "old definition");
    // Answers are used up in the order given: No goes to the box for the .c, Yes to the one for
    // the .def.
    ui.Answer(IDNO);
    ui.Answer(IDYES);
    wizard.btnNext.Click();
    ASSERT_EQ(ui.Boxes().size(), 2u);
    EXPECT_EQ(ui.Boxes()[0].caption, "Warning");
    EXPECT_EQ(ui.Boxes()[0].text, Folder() + "addin.c already exists.  Replace file?");
    // The mask leaves only the button set to compare, without the icon and default button bits.
    EXPECT_EQ(ui.Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(ui.Boxes()[1].text, Folder() + "addin.def already exists.  Replace file?");
    EXPECT_EQ(ReadWholeFile(Folder() + "addin.c"), "old source");
    EXPECT_EQ(ReadWholeFile(Folder() + "addin.def"), DefinitionText());
    EXPECT_EQ(forms.frmCodeMsg.mFileList.Lines(), (Texts{Folder() + "addin.def"}));
}

TEST_F(FinishTest, AFileThatCannotBeWrittenIsReportedAndNotListed)
{
    // Must come first: CreateDirectoryA makes only the last folder of a path, so the project
    // folder has to exist. The directory then occupies the name of the .c, which makes writing it
    // fail, while the .def still goes through.
    ReachLastPage();
    ::CreateDirectoryA((Folder() + "addin.c").c_str(), nullptr);
    wizard.btnNext.Click();
    ASSERT_EQ(ui.Boxes().size(), 1u);
    EXPECT_EQ(ui.Boxes()[0].caption, "Error");
    EXPECT_EQ(ui.Boxes()[0].text, "The file " + Folder() + "addin.c could not be written.");
    EXPECT_EQ(forms.frmCodeMsg.mFileList.Lines(), (Texts{Folder() + "addin.def"}));
}

TEST_F(FinishTest, ThePrototypeOfAListedFunctionInEachMode)
{
    ReachLastPage();
    // Both start with the same text to show that mode 0 sets the name alone.
    std::string name = "unchanged";
    std::string text = "unchanged";
    wizard.GetTBWFuncPrototype(1, name, text, 0);
    EXPECT_EQ(name, "Rows");
    EXPECT_EQ(text, "unchanged");
    // Mode 1 gives the descriptor form with the PURE word, mode 2 the C prototype with the export
    // word and void for an empty parameter list. Index 1 is the second function, as the list
    // counts from 0.
    wizard.GetTBWFuncPrototype(1, name, text, 1);
    EXPECT_EQ(text, "PURE StdCall void Rows(  )");
    wizard.GetTBWFuncPrototype(1, name, text, 2);
    EXPECT_EQ(text, "void Exported StdCall Rows(  void )");
}

TEST(ClosingForms, TheFilesFormAndTheNotesCarryTheirTexts)
{
    TfrmCodeMsg codeMsg;
    TfrmNotes notes;
    EXPECT_EQ(codeMsg.Caption(), "cellwright Files Created");
    EXPECT_EQ(notes.Caption(), "Special Notes");
    EXPECT_EQ(notes.btnClose.Caption(), "Close");
    EXPECT_EQ(notes.mNotes.Lines(),
              (Texts{"You will need to create a project file for the custom DLL source ", "created.", "",
                     "There are instructions in the Tabulon section of the SDK that ",
                     "outline the steps required to use a Borland or Microsoft C ", "compiler.", "",
                     "Once your project is created, you will have to put the directory where ",
                     "the file TabuWin.h resides in the include file search path of the ",
                     "compiler you are using."}));
    forms::ScriptedUi ui;
    // Set before ShowModal, which returns only once the form has been closed.
    ui.WhenShown("frmNotes", [&](forms::TForm&) { notes.btnClose.Click(); });
    EXPECT_EQ(notes.ShowModal(), forms::mrCancel);
    EXPECT_FALSE(notes.Visible());
}

}
