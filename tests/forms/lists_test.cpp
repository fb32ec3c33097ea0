// List boxes and combo boxes: items given before the form exists, sorted
// order, removal at and past the ends, and the drop rules of automatic drag.
#include "sample_form.h"

#include <gtest/gtest.h>

using namespace forms;

namespace {

using Items = std::vector<std::string>;

TEST(Lists, ItemsGivenBeforeTheFormExistAreLoadedSortedWhereAsked)
{
    TSampleForm form;
    form.Create();
    EXPECT_EQ(form.lbSorted.Items(), (Items{"apple", "pear"}));
    EXPECT_EQ(form.lbSorted.Add("banana"), 1);
    EXPECT_EQ(form.lbPlain.Add("zebra"), 0);
    EXPECT_EQ(form.lbPlain.Add("ant"), 1);
    EXPECT_EQ(form.cbChoice.Items(), (Items{"one", "two", "three"}));
}

TEST(Lists, InsertDeleteAndIndexOfKeepToTheItemsThatExist)
{
    TSampleForm form;
    form.Create();
    TListBox& list = form.lbPlain;
    list.Add("a");
    list.Add("c");
    list.Insert(1, "b");
    list.Delete(3);
    list.Delete(-1);
    EXPECT_EQ(list.Items(), (Items{"a", "b", "c"}));
    EXPECT_EQ(list.IndexOf("c"), 2);
    EXPECT_EQ(list.IndexOf("C"), -1);
    EXPECT_EQ(list.Item(3), "");
    list.SetItemIndex(1);
    list.Delete(1);
    EXPECT_EQ(list.ItemIndex(), -1);
}

TEST(Lists, ADropNeedsADragOverHandlerThatAccepts)
{
    TSampleForm form;
    form.Create();
    std::vector<std::string> drops;
    form.lbPlain.OnDragDrop = [&](TControl& source) { drops.push_back(source.Name()); };
    EXPECT_FALSE(form.lbPlain.DropFrom(form.lbSorted));
    form.lbPlain.OnDragOver = [](TControl& source, bool& accept) {
        accept = dynamic_cast<TListBox*>(&source) != nullptr;
    };
    EXPECT_FALSE(form.lbPlain.DropFrom(form.edName));
    EXPECT_TRUE(form.lbPlain.DropFrom(form.lbSorted));
    EXPECT_EQ(drops, (std::vector<std::string>{"lbSorted"}));
}

TEST(Lists, MemoKeepsItsLinesEmptyOnesIncluded)
{
    TSampleForm form;
    form.Create();
    EXPECT_EQ(form.mNotes.Text(), "first line\r\n\r\nthird line");
    form.mNotes.AddLine("fourth");
    EXPECT_EQ(form.mNotes.Lines(), (Items{"first line", "", "third line", "fourth"}));
}

}

namespace {

// Mouse messages as the list receives them, in its client coordinates.
void Mouse(TListBox& list, UINT message, POINT at)
{
    ::SendMessageA(list.Handle(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(at.x, at.y));
}

POINT ClientPointOver(TListBox& from, TListBox& target)
{
    RECT bounds;
    ::GetWindowRect(target.Handle(), &bounds);
    POINT at = {(bounds.left + bounds.right) / 2, (bounds.top + bounds.bottom) / 2};
    ::ScreenToClient(from.Handle(), &at);
    return at;
}

TEST(Lists, AnAutomaticDragDropsOnTheListUnderTheMouseAndAPlainPressDoesNot)
{
    TSampleForm form;
    form.Create();
    form.Show();
    form.nbPages.SetPageIndex(1);
    std::vector<std::string> drops;
    form.lbPlain.OnDragOver = [](TControl&, bool& accept) { accept = true; };
    form.lbPlain.OnDragDrop = [&](TControl& source) { drops.push_back(source.Name()); };
    form.lbSorted.DragAutomatic = true;
    POINT start = {5, 5};
    POINT over = ClientPointOver(form.lbSorted, form.lbPlain);
    Mouse(form.lbSorted, WM_LBUTTONDOWN, start);
    Mouse(form.lbSorted, WM_LBUTTONUP, over);
    EXPECT_TRUE(drops.empty());
    Mouse(form.lbSorted, WM_LBUTTONDOWN, start);
    Mouse(form.lbSorted, WM_MOUSEMOVE, over);
    Mouse(form.lbSorted, WM_LBUTTONUP, over);
    EXPECT_EQ(drops, (std::vector<std::string>{"lbSorted"}));
    form.lbSorted.DragAutomatic = false;
    Mouse(form.lbSorted, WM_LBUTTONDOWN, start);
    Mouse(form.lbSorted, WM_MOUSEMOVE, over);
    Mouse(form.lbSorted, WM_LBUTTONUP, over);
    EXPECT_EQ(drops.size(), 1u);
}

}
