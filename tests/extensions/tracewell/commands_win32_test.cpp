// tracewell's commands as the host meets them: the popup it adds when the
// host builds its menu, its claim on its own tokens, and each dialog opened
// once however often its command comes.
#include "tests/extensions/tracewell/tracewell_host.h"

namespace {
using TracewellCommands = TracewellHost;

TEST_F(TracewellCommands, TheMenuLoadTokenAddsThePopupOfBothDialogsToTheMenuBar)
{
    KMENUOBJECT menu = {};
    EXPECT_EQ(LoadMenu(menu), 0u);
    WORD popup = CommandId(L"TPH Utilities");
    ASSERT_EQ(menu.dwCallCount, 4u);
    EXPECT_EQ(menu.calls[0].wOp, KMENUOP_CREATEPOPUP);
    EXPECT_EQ(menu.calls[0].wId, popup);
    EXPECT_EQ(menu.calls[0].dwFlags, 16u);
    const WORD parents[] = {popup, popup, 0};
    const WORD ids[] = {CommandId(L"ShowTokens"), CommandId(L"SendTokens"), popup};
    const DWORD flags[] = {0, 0, 0x410};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(menu.calls[i + 1].wOp, KMENUOP_ITEMAPPEND);
        EXPECT_EQ(menu.calls[i + 1].wParentId, parents[i]);
        EXPECT_EQ(menu.calls[i + 1].wId, ids[i]);
        EXPECT_EQ(menu.calls[i + 1].dwFlags, flags[i]);
    }
}

TEST_F(TracewellCommands, AMenuThatTakesNoItemsOrNoPopupGetsNothing)
{
    KMENUOBJECT closed = {};
    closed.bState = KMENU_STATE_NOITEMS;
    EXPECT_EQ(LoadMenu(closed), 0u);
    EXPECT_EQ(closed.dwCallCount, 0u);

    KMENUOBJECT noPopup = {};
    noPopup.fFailPopup = TRUE;
    EXPECT_EQ(LoadMenu(noPopup), 0u);
    EXPECT_EQ(noPopup.dwCallCount, 1u) << "only the popup was tried";
}

TEST_F(TracewellCommands, ValidationClaimsTheThreeCommandsOnly)
{
    for (const wchar_t* name : {L"TPH Utilities", L"ShowTokens", L"SendTokens"})
        EXPECT_EQ(host().ValidateToken(CommandId(name)), 0x10001u);
    for (WORD other : {WORD(MENULOAD_TKN), WORD(0x0103), WORD(0), WORD(KD_NO_TEMPID)})
        EXPECT_EQ(host().ValidateToken(other), 0u) << other;
}

TEST_F(TracewellCommands, EachCommandOpensItsDialogOnceAndAgainAfterItClosed)
{
    struct Row
    {
        const wchar_t* command;
        const char* caption;
        int closeId;
    };
    for (const Row& row : {Row{L"ShowTokens", "Show Tokens", IDCANCEL}, Row{L"SendTokens", "Send Token", IDCANCEL}}) {
        EXPECT_EQ(host().DeliverToken(CommandId(row.command)), 1u);
        EXPECT_EQ(host().DeliverToken(CommandId(row.command)), 1u);
        EXPECT_EQ(CountDialogs(row.caption), 1) << row.caption;
        HWND dialog = FindDialog(row.caption);
        EXPECT_TRUE(IsWindowVisible(dialog));
        SendMessageA(GetDlgItem(dialog, row.closeId), BM_CLICK, 0, 0);
        EXPECT_EQ(CountDialogs(row.caption), 0) << row.caption;
        EXPECT_EQ(host().DeliverToken(CommandId(row.command)), 1u);
        EXPECT_EQ(CountDialogs(row.caption), 1) << row.caption << " opens again";
    }
}

TEST_F(TracewellCommands, ADialogTheHostDestroyedOpensAgain)
{
    HWND dialog = OpenShowTokens();
    ASSERT_TRUE(dialog);
    DestroyWindow(dialog);
    EXPECT_TRUE(OpenShowTokens()) << "the handle of a destroyed dialog is forgotten";
}

TEST_F(TracewellCommands, CommandsTheSharedCodeCouldNotMakeClaimNoToken)
{
    host().Unload();
    auto fail = SharedCodeTestEntry<PFN_KdTestSetThetaFailures>("KdTestSetThetaFailures");
    ASSERT_TRUE(fail);
    fail(KDTEST_FAIL_THETACREATE);
    ASSERT_EQ(host().Load(kTracewell), LoadStatus::Loaded);
    fail(0);
    EXPECT_EQ(host().ValidateToken(KD_NO_TEMPID), 0u);
    EXPECT_EQ(host().DeliverToken(KD_NO_TEMPID), 0u);
    EXPECT_EQ(FindDialog("Send Token"), nullptr);
}
}
