#include "framework/menu.h"
#include "framework/wnd.h"

#include <gtest/gtest.h>

namespace {
enum : UINT
{
    kHandled = 100,
    kUpdatedOff = 101,
    kUpdatedCheckOnly = 102,
    kNoHandler = 103,
    kRangeFirst = 110,
    kRangeLast = 112,
    kRemover = 120,
};

// A window object with a command map; it needs no window for the pass.
class Target : public CWnd
{
public:
    void OnHandled() { handled++; }
    void OnRange(UINT id) { lastRangeId = id; }
    void OnUpdateOff(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnUpdateCheckOnly(CCmdUI* ui) { ui->SetCheck(1); }
    // Removes the item before it, as a handler that rebuilds a menu does.
    void OnUpdateRemover(CCmdUI* ui)
    {
        if (ui->m_nIndex > 0)
            RemoveMenu(ui->m_hMenu, ui->m_nIndex - 1, MF_BYPOSITION);
        updatesOfRemover++;
    }

    int handled = 0;
    UINT lastRangeId = 0;
    int updatesOfRemover = 0;

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Target, CWnd)
    ON_COMMAND(kHandled, OnHandled)
    ON_UPDATE_COMMAND_UI(kUpdatedOff, OnUpdateOff)
    ON_COMMAND(kUpdatedOff, OnHandled)
    ON_UPDATE_COMMAND_UI(kUpdatedCheckOnly, OnUpdateCheckOnly)
    ON_COMMAND(kUpdatedCheckOnly, OnHandled)
    ON_COMMAND_RANGE(kRangeFirst, kRangeLast, OnRange)
    ON_UPDATE_COMMAND_UI(kRemover, OnUpdateRemover)
    ON_COMMAND(kRemover, OnHandled)
END_MESSAGE_MAP()

bool Grayed(HMENU menu, UINT id)
{
    return (GetMenuState(menu, id, MF_BYCOMMAND) & MF_GRAYED) != 0;
}

TEST(CommandMap, RoutesCommandsAndRangesAndReportsUnhandledOnes)
{
    Target target;
    EXPECT_TRUE(target.OnCommand(kHandled, 0));
    EXPECT_EQ(target.handled, 1);
    EXPECT_TRUE(target.OnCommand(kRangeFirst + 1, 0));
    EXPECT_EQ(target.lastRangeId, kRangeFirst + 1);
    EXPECT_FALSE(target.OnCommand(kRangeLast + 1, 0));
    EXPECT_FALSE(target.OnCommand(kNoHandler, 0));
    // A probe finds the handler without running it.
    EXPECT_TRUE(target.OnCmdMsg(kHandled, CmdKind::Command, 0, AFX_PROBE_HANDLER));
    EXPECT_EQ(target.handled, 1);
}

TEST(UpdatePass, EnablesByHandlerAndLeavesSystemCommands)
{
    Target target;
    HMENU popup = CreatePopupMenu();
    for (UINT id : {kHandled, kUpdatedOff, kUpdatedCheckOnly, kNoHandler, kRangeLast})
        AppendMenuA(popup, MF_STRING | MF_GRAYED, id, "item");
    AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(popup, MF_STRING, SC_CLOSE, "system");
    HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING, kUpdatedOff, "inner");
    AppendMenuA(popup, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "sub");

    UpdateMenuPopup(&target, popup);
    EXPECT_FALSE(Grayed(popup, kHandled));
    EXPECT_TRUE(Grayed(popup, kUpdatedOff));
    EXPECT_FALSE(Grayed(popup, kUpdatedCheckOnly));
    EXPECT_TRUE(GetMenuState(popup, kUpdatedCheckOnly, MF_BYCOMMAND) & MF_CHECKED);
    EXPECT_TRUE(Grayed(popup, kNoHandler));
    EXPECT_FALSE(Grayed(popup, kRangeLast));
    EXPECT_FALSE(Grayed(popup, SC_CLOSE));
    // The popup item follows its submenu's first item.
    EXPECT_TRUE(GetMenuState(popup, 7, MF_BYPOSITION) & MF_GRAYED);
    EXPECT_EQ(target.handled, 0);
    DestroyMenu(popup);
}

TEST(UpdatePass, CopesWithItemsRemovedWhileItRuns)
{
    Target target;
    HMENU popup = CreatePopupMenu();
    AppendMenuA(popup, MF_STRING, kNoHandler, "goes away");
    AppendMenuA(popup, MF_STRING, kRemover, "remover");
    AppendMenuA(popup, MF_STRING | MF_GRAYED, kHandled, "after");
    UpdateMenuPopup(&target, popup);
    EXPECT_EQ(target.updatesOfRemover, 1);
    ASSERT_EQ(GetMenuItemCount(popup), 2);
    EXPECT_FALSE(Grayed(popup, kHandled));
    DestroyMenu(popup);
}
}
