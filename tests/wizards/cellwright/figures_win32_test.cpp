// The four forms as a person sees them on the real windows: their client
// areas in pixels (the figures they have always had), captions and border
// icons, the wizard's texts and items, and nothing cut off or overlapping on
// any page or in the function dialog with a long prototype.
#include "wizard_fixture.h"

#include "forms/testing/layout_faults.h"
#include "forms/testing/live_controls.h"

using namespace cellwright;

namespace {

using Texts = std::vector<std::string>;

using FiguresTest = WizardTest;

// The checks return lists of texts. Comparing them with an empty list makes a failure print each
// departure or fault found, not just that there was one.
TEST_F(FiguresTest, EachFormHasItsClientAreaCaptionAndBorderIcons)
{
    const forms::TBorderIcons systemMenu = forms::TBorderIcons::SystemMenu;
    const forms::FormFigure figures[] = {
        {&forms.frmWizard, "Tabulon Custom DLL Wizard", 525, 301, systemMenu},
        {&forms.frmFunctionInfo, "Custom Function Information", 438, 325, systemMenu},
        {&forms.frmCodeMsg, "cellwright Files Created", 420, 130, systemMenu},
        {&forms.frmNotes, "Special Notes", 455, 195, systemMenu},
    };
    for (const forms::FormFigure& figure : figures) {
        EXPECT_EQ(forms::FormDepartures(figure), Texts()) << figure.caption;
        EXPECT_EQ(forms::LayoutFaults(*figure.form), Texts()) << figure.caption;
    }
}

TEST_F(FiguresTest, TheWizardsControlsShowTheirTextsAndItems)
{
    // Pointers to the common base let labels and buttons share one table. The expected texts
    // include the & that marks the access key.
    const std::pair<const forms::TControl*, const char*> texts[] = {
        {&wizard.lblProjectName, "Project Name:"},
        {&wizard.lblProjectPath, "Project Path:"},
        {&wizard.lblFunctions, "Custom Functions:"},
        {&wizard.btnEditFunction, "Edit"},
        {&wizard.btnDeleteFunction, "Delete"},
        {&wizard.btnAddFunction, "Add"},
        {&wizard.lblProjDirName, "Creating Project Files in:"},
        {&wizard.btnBack, "< &Back"},
        {&wizard.btnNext, "&Next >"},
        {&wizard.btnCancel, "Cancel"},
        {&forms.frmNotes.btnClose, "Close"},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(forms::LiveText(*control), text) << control->Name();
    EXPECT_EQ(forms::LiveText(wizard.rCompilerTypes), " &Development Platform ");
    EXPECT_EQ(forms::LiveItems(wizard.rCompilerTypes), (Texts{"Borland C++", "Microsoft Visual C++"}));
    // The reply to DM_GETDEFID has the default button's id in its low word and DC_HASDEFID in its
    // high word. Comparing both shows that there is a default button and that it is Next, the one
    // Enter presses.
    EXPECT_EQ(::SendMessageA(wizard.Handle(), DM_GETDEFID, 0, 0),
              MAKELRESULT(::GetDlgCtrlID(wizard.btnNext.Handle()), DC_HASDEFID));
}

TEST_F(FiguresTest, NothingIsCutOffOrOverlapsOnAnyPageOrInTheFunctionDialog)
{
    for (int page = 0; page < wizard.nbWizard.PageCount(); ++page) {
        // The page is made current before the check, so that each is measured while it is the one
        // shown.
        wizard.nbWizard.SetPageIndex(page);
        EXPECT_EQ(forms::LayoutFaults(wizard), Texts()) << "page " << page;
    }
    wizard.EditMode = false;
    dialog.BeginModal();
    dialog.rImpure.Click();
    // Items are looked up by their text, so the test does not depend on their order in the list.
    dialog.cbModifier.ChooseItem(dialog.cbModifier.IndexOf("MsgLoop"));
    dialog.cbRetVal.ChooseItem(dialog.cbRetVal.IndexOf("LPDOUBLE"));
    // A long function name and four parameters with long names stretch the prototype, the text
    // most likely to outgrow its place.
    dialog.eFunctionName.SetText("CompoundInterestOverManyPeriods");
    // Each pass picks the type, enters the name and clicks Add, so that one parameter is added per
    // name.
    for (const char* name : {"principal", "ratePerPeriod", "numberOfPeriods", "paymentsPerYear"}) {
        dialog.cbParamType.ChooseItem(dialog.cbParamType.IndexOf("RefHandle"));
        dialog.eParamName.SetText(name);
        dialog.spdbtnAdd.Click();
    }
    // Stops here if a parameter was not taken: the layout would otherwise be checked with a
    // shorter prototype than intended.
    ASSERT_EQ(dialog.Func->Params.size(), 4u);
    // A failure also prints the prototype as shown, the text the layout had to hold.
    EXPECT_EQ(forms::LayoutFaults(dialog), Texts()) << forms::LiveText(dialog.lPrototype);
    dialog.EndModal();
}

}
