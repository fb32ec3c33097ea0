// Events fire as the class library's users expect: on every text change but
// not on an unchanged one, on a radio selection set in code, on a page
// change; keys go through the filter first.
#include "sample_form.h"

#include <commctrl.h>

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

namespace {

BOOL CALLBACK FindTooltip(HWND window, LPARAM found)
{
    char className[64] = "";
    ::GetClassNameA(window, className, sizeof className);
    if (lstrcmpiA(className, TOOLTIPS_CLASSA) == 0)
        *reinterpret_cast<HWND*>(found) = window;
    return TRUE;
}

TEST(Hints, AControlWithAHintShowsItAsATooltip)
{
    TSampleForm form;
    form.btnOK.Hint = "Closes the form";
    form.Create();
    HWND tooltip = nullptr;
    ::EnumThreadWindows(::GetCurrentThreadId(), FindTooltip, reinterpret_cast<LPARAM>(&tooltip));
    ASSERT_NE(tooltip, nullptr);
    char text[80] = "";
    TOOLINFOA tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = form.Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(form.btnOK.Handle());
    tool.lpszText = text;
    ::SendMessageA(tooltip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
    EXPECT_STREQ(text, "Closes the form");
    EXPECT_EQ(::SendMessageA(tooltip, TTM_GETTOOLCOUNT, 0, 0), 1);
}

}

namespace {

// A key as the dialog manager of the message loop sees it.
void Key(HWND focus, HWND form, UINT message, WPARAM key)
{
    MSG msg = {focus, message, key, message == WM_SYSCHAR ? 0x20000000 : 0, 0, {0, 0}};
    ::IsDialogMessageA(form, &msg);
}

TEST(Keyboard, TabFollowsTheOrderControlsWereAddedSkippingHiddenPagesAndALabelsAcceleratorFocusesItsEdit)
{
    TSampleForm form;
    form.Create();
    form.Show();
    form.btnCancel.SetFocus();
    Key(form.btnCancel.Handle(), form.Handle(), WM_SYSCHAR, 'n');
    EXPECT_TRUE(form.edName.Focused());
    form.rgrpKind.SetItemIndex(1);
    Key(form.edName.Handle(), form.Handle(), WM_KEYDOWN, VK_TAB);
    EXPECT_TRUE(form.rgrpKind.Focused());
    Key(::GetFocus(), form.Handle(), WM_KEYDOWN, VK_TAB);
    EXPECT_TRUE(form.mNotes.Focused());
}

}
