// The menu bar an application stand-in builds from the menu object's calls.
#include "suite/exthost/menu_bar.h"

#include <gtest/gtest.h>

namespace {
void Log(KMENUOBJECT& menu, WORD op, WORD parent, WORD id, DWORD flags)
{
    KMENUCALL& call = menu.calls[menu.dwCallCount++];
    call.wOp = op;
    call.wParentId = parent;
    call.wId = id;
    call.dwFlags = flags;
}

std::string Text(WORD id)
{
    return "item " + std::to_string(id);
}

std::string MenuText(HMENU menu, UINT position)
{
    char text[32] = "";
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

TEST(MenuBar, PopupsHoldTheirItemsAndGoWhereTheyWereAppended)
{
    KMENUOBJECT menu = {};
    Log(menu, KMENUOP_CREATEPOPUP, 0, 10, 16);
    Log(menu, KMENUOP_ITEMAPPEND, 10, 11, 0);
    Log(menu, KMENUOP_ITEMAPPEND, 10, 12, 0);
    Log(menu, KMENUOP_ITEMAPPEND, 0, 10, 0x410);
    Log(menu, KMENUOP_CREATEPOPUP, 0, 20, 16);
    Log(menu, KMENUOP_ITEMAPPEND, 20, 21, 0);
    Log(menu, KMENUOP_ITEMAPPEND, 0xA612, 20, 0x410);

    HMENU bar = BuildMenuBar(menu, Text);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(MenuText(bar, 0), "item 10");
    HMENU first = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(first), 2);
    EXPECT_EQ(GetMenuItemID(first, 0), 11u);
    EXPECT_EQ(MenuText(first, 1), "item 12");
    EXPECT_EQ(MenuText(bar, 1), "item 20") << "a parent the stand-in lacks stands for the bar";
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 1), 0), 21u);
    DestroyMenu(bar);
}

TEST(MenuBar, OnlyTheLoggedCallsAreRead)
{
    KMENUOBJECT menu = {};
    Log(menu, KMENUOP_ITEMAPPEND, 0, 5, 0);
    menu.dwCallCount = KMENU_LOG_SIZE + 40;
    HMENU bar = BuildMenuBar(menu, Text);
    EXPECT_EQ(GetMenuItemCount(bar), 1) << "empty log entries add nothing";
    DestroyMenu(bar);
}
}
