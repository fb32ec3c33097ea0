/*
 * Builds menu bars from recorded extension menu calls and compares each bar as one line of text.
 * RecordedMenu collects the calls, BuildWordProcessorMenuBar turns them into a bar with Text as
 * the source of item names, and Describe walks the result. Ids print in decimal, so 0xD001 appears
 * as item53249. Each test destroys the bar it was given.
 */
#include "suite/wordprocessor/frame_menus.h"

#include "suite/include/lxlx7us.h"
#include "suite/include/scwin32.h"

#include <gtest/gtest.h>

namespace {

// One menu object filled as an extension's calls fill it.
struct RecordedMenu
{
    KMENUOBJECT object = {};
    RecordedMenu& Call(WORD op, WORD parent, WORD id, WORD position, DWORD flags)
    {
        // Takes the next free slot and advances the count, so the calls keep the order in which
        // they are chained.
        KMENUCALL& call = object.calls[object.dwCallCount++];
        call.wOp = op;
        call.wParentId = parent;
        call.wId = id;
        call.wPosition = position;
        call.dwFlags = flags;
        return *this;
    }
};

std::string Text(WORD id)
{
    return "item" + std::to_string(id);
}

// "File[&Save]" for a popup, "item5" for a command.
std::string Describe(HMENU menu)
{
    std::string text;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char item[64] = "";
        GetMenuStringA(menu, i, item, sizeof item, MF_BYPOSITION);
        text += (i ? " " : "") + std::string(item);
        // GetSubMenu gives null for a command, so the recursion goes down only into popups.
        if (HMENU popup = GetSubMenu(menu, i))
            text += "[" + Describe(popup) + "]";
    }
    return text;
}

TEST(FrameMenus, OwnMenusComeFirstAndTakeTheItemsTheExtensionsPutThere)
{
    RecordedMenu generated;
    // Position 0xFFFF puts an item at the end and 0 at the front: 0xD001 goes in first and 0xD002
    // then lands before it, which reads "item53250 item53249".
    generated.Call(KMENUOP_ITEMINSERT, LX_ToolsMenu, 0xD001, 0xFFFF, LXMF_BYPOSITION)
        .Call(KMENUOP_ITEMINSERT, LX_ToolsMenu, 0xD002, 0, LXMF_BYPOSITION)
        .Call(KMENUOP_ITEMINSERT, LX_FileMenu, 0xD003, 0xFFFF, LXMF_BYPOSITION);
    RecordedMenu watcher;
    watcher.Call(KMENUOP_CREATEPOPUP, 0, 0xD010, 0, 16)
        .Call(KMENUOP_ITEMAPPEND, 0xD010, 0xD011, 0, 0)
        .Call(KMENUOP_ITEMAPPEND, 0xD010, 0xD012, 0, 0)
        .Call(KMENUOP_ITEMAPPEND, 0, 0xD010, 0, 0x410);
    HMENU bar = BuildWordProcessorMenuBar({&generated.object, &watcher.object}, Text);
    // File leads although the first call names Tools, and there is no Help because no call puts
    // anything there.
    EXPECT_EQ(Describe(bar), "&File[&Save item53251] &Tools[item53250 item53249] item53264[item53265 item53266]");
    DestroyMenu(bar);
}

TEST(FrameMenus, AnInsertedPopupKeepsItsItemsAndAnUnknownParentIsTheBar)
{
    RecordedMenu menu;
    // The popup is attached to Help before it receives its item 0xD021. No call creates a menu
    // 0x1234, so 0xD022 is expected on the bar itself.
    menu.Call(KMENUOP_CREATEPOPUP, 0, 0xD020, 0, LXMF_POPUP)
        .Call(KMENUOP_ITEMINSERT, LX_HelpMenu, 0xD020, 0xFFFF, LXMF_POPUP | LXMF_BYPOSITION)
        .Call(KMENUOP_ITEMINSERT, 0xD020, 0xD021, 0, LXMF_BYPOSITION)
        .Call(KMENUOP_ITEMAPPEND, 0x1234, 0xD022, 0, 0);
    HMENU bar = BuildWordProcessorMenuBar({&menu.object}, Text);
    EXPECT_EQ(Describe(bar), "&File[&Save] &Help[item53280[item53281]] item53282");
    DestroyMenu(bar);
}

TEST(FrameMenus, SaveIsTheWordProcessorsFileSaveCommand)
{
    HMENU bar = BuildWordProcessorMenuBar({}, Text);
    EXPECT_EQ(Describe(bar), "&File[&Save]");
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 0), 0), static_cast<UINT>(LX_FileSave));
    ASSERT_NE(FindOwnMenuCommand(LX_FileSave), nullptr);
    EXPECT_EQ(FindOwnMenuCommand(0xD001), nullptr);
    DestroyMenu(bar);
}

}
