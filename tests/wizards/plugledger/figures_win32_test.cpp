// The form as a person sees it on the real window: its client area in
// pixels, caption and border, the texts of its controls, the tree's look
// and focus at start, the list above the tree and the buttons beside it, and
// nothing cut off or overlapping.
#include "ledger_fixture.h"

#include "forms/testing/layout_faults.h"
#include "forms/testing/live_controls.h"

#include <commctrl.h>

namespace {

using FiguresTest = LedgerTest;

TEST_F(FiguresTest, TheFormHasItsClientAreaCaptionAndFixedBorder)
{
    plugledger::TfrmZuzOzu& form = Start();
    const forms::FormFigure figure = {&form, "Third Party Registry Information", 423, 173,
                                      forms::TBorderIcons::SystemMenu};
    EXPECT_EQ(forms::FormDepartures(figure), std::vector<std::string>());
    EXPECT_EQ(forms::LayoutFaults(form), std::vector<std::string>());
}

TEST_F(FiguresTest, TheControlsShowTheirTextsWhereTheFormPutsThem)
{
    plugledger::TfrmZuzOzu& form = Start();
    const std::pair<const forms::TControl*, const char*> texts[] = {
        {&form.Label1, "Third Party DLL List:"},
        {&form.BtnAdd, "&Add"},
        {&form.BtnDelete, "&Delete"},
        {&form.BtnEdit, "&Edit"},
    };
    for (const auto& [control, text] : texts)
        EXPECT_EQ(forms::LiveText(*control), text) << control->Name();

    RECT label = forms::LiveBounds(form.Label1);
    RECT tree = forms::LiveBounds(form.TreeView1);
    EXPECT_LE(label.bottom, tree.top) << "the label heads the tree";
    EXPECT_EQ(label.left, tree.left);
    LONG lastBottom = tree.top;
    for (const forms::TControl* button : {&form.BtnAdd, &form.BtnDelete, &form.BtnEdit}) {
        RECT bounds = forms::LiveBounds(*button);
        EXPECT_GT(bounds.left, tree.right) << button->Name();
        EXPECT_GE(bounds.top, lastBottom) << button->Name() << " stands below the one before";
        lastBottom = bounds.bottom;
    }
}

TEST_F(FiguresTest, TheTreeShowsItsRootsButtonsKeepsItsSelectionShownIndentsNineteenAndHasTheFocus)
{
    plugledger::TfrmZuzOzu& form = Start();
    form.Show();
    HWND tree = form.TreeView1.Handle();
    LONG style = ::GetWindowLongA(tree, GWL_STYLE);
    // The roots' +/- buttons: without them the stored entries look lost.
    EXPECT_NE(style & TVS_LINESATROOT, 0);
    EXPECT_NE(style & TVS_HASBUTTONS, 0);
    EXPECT_NE(style & TVS_SHOWSELALWAYS, 0);
    EXPECT_EQ(::SendMessageA(tree, TVM_GETINDENT, 0, 0), 19);
    EXPECT_EQ(::GetFocus(), tree);
    form.Hide();
}

}
