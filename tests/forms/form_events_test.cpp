// Events fire as the class library's users expect: on every text change but
// not on an unchanged one, on a radio selection set in code, on a page
// change; keys go through the filter first.
#include "sample_form.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

using Events = std::vector<std::string>;

class FormEvents : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form.Create();
        ASSERT_NE(form.Handle(), nullptr);
        form.Show();
        form.events.clear();
    }
    TSampleForm form;
};

TEST_F(FormEvents, EditChangeFiresOnEveryChangeSetOrTypedButNotOnTheSameText)
{
    form.edName.SetText("ab");
    form.edName.SetText("ab");
    form.edName.TypeKey('c');
    EXPECT_EQ(form.events, (Events{"edName change ab", "edName change abc"}));
}

TEST_F(FormEvents, KeyFilterDropsAKeyBeforeItReachesTheEdit)
{
    form.edName.TypeKey('a');
    form.edName.TypeKey('_');
    form.edName.TypeKey('b');
    EXPECT_EQ(form.edName.Text(), "ab");
    EXPECT_EQ(form.events, (Events{"edName change a", "edName change ab"}));
}

TEST_F(FormEvents, RadioGroupClickFiresForACodeSelectionOnlyWhenItChanges)
{
    form.rgrpKind.SetItemIndex(1);
    form.rgrpKind.SetItemIndex(1);
    ::SendMessageA(::GetDlgItem(form.Handle(), ::GetDlgCtrlID(form.rgrpKind.Handle()) + 3), BM_CLICK, 0, 0);
    EXPECT_EQ(form.events, (Events{"rgrpKind click 1", "rgrpKind click 2"}));
    EXPECT_EQ(form.rgrpKind.ItemIndex(), 2);
}

TEST_F(FormEvents, NotebookShowsOnlyTheActivePageAndKeepsAControlHiddenByCode)
{
    EXPECT_TRUE(form.edName.Showing());
    EXPECT_FALSE(::IsWindowVisible(form.lbSorted.Handle()));
    form.edName.SetVisible(false);
    form.nbPages.SetPageIndex(1);
    EXPECT_TRUE(::IsWindowVisible(form.lbSorted.Handle()));
    EXPECT_FALSE(::IsWindowVisible(form.rgrpKind.Handle()));
    form.nbPages.SetPageIndex(0);
    EXPECT_FALSE(::IsWindowVisible(form.edName.Handle()));
    EXPECT_TRUE(::IsWindowVisible(form.lblName.Handle()));
    form.nbPages.SetPageIndex(0);
    form.nbPages.SetPageIndex(7);
    EXPECT_EQ(form.events, (Events{"page Page2", "page Page1"}));
}

TEST_F(FormEvents, ButtonClickAsAUserDoesNothingWhileDisabledOrOnAHiddenPage)
{
    form.btnCancel.SetEnabled(false);
    form.btnCancel.Click();
    ::SendMessageA(form.btnCancel.Handle(), BM_CLICK, 0, 0);
    form.nbPages.SetPageIndex(1);
    form.events.clear();
    form.rgrpKind.ClickItem(1);
    form.btnCancel.SetEnabled(true);
    form.btnCancel.Click();
    EXPECT_EQ(form.events, (Events{"btnCancel click"}));
}

TEST_F(FormEvents, EnterClicksTheDefaultButtonAndEscTheCancelButton)
{
    EXPECT_EQ(LOWORD(::SendMessageA(form.Handle(), DM_GETDEFID, 0, 0)), ::GetDlgCtrlID(form.btnOK.Handle()));
    ::SendMessageA(form.Handle(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(form.events, (Events{"btnCancel click"}));
}

TEST_F(FormEvents, ComboChangeFiresForAUserPickNotForACodeSelection)
{
    form.nbPages.SetPageIndex(1);
    form.events.clear();
    form.cbChoice.SetItemIndex(0);
    form.cbChoice.ChooseItem(2);
    EXPECT_EQ(form.events, (Events{"cbChoice change three"}));
}

TEST_F(FormEvents, ControlsAreFoundByName)
{
    EXPECT_EQ(form.Find("edName"), &form.edName);
    EXPECT_EQ(form.FindAs<TListBox>("lbPlain"), &form.lbPlain);
    EXPECT_EQ(form.FindAs<TListBox>("edName"), nullptr);
    EXPECT_EQ(form.Find("missing"), nullptr);
}

}
