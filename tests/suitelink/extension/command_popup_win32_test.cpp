/*
 * Runs AddCommandPopup on a KMENUOBJECT that logs the menu calls made on it. The tests compare the
 * whole log, so the order and flags of the calls count as much as their ids. BoundCore binds
 * g_core before each test.
 */
#include "suitelink/extension/command_popup.h"
#include "tests/suitelink/binding/core_binding.h"

#include <vector>

namespace {
const WORD kPopup = 0xD000;
const WORD kFirst = 0xD001;
const WORD kSecond = 0xD002;

using CommandPopup = BoundCore;

struct Call
{
    WORD op, parent, id;
    DWORD flags;
    bool operator==(const Call& other) const
    {
        return op == other.op && parent == other.parent && id == other.id && flags == other.flags;
    }
};

std::vector<Call> CallsOf(const KMENUOBJECT& menu)
{
    std::vector<Call> calls;
    // Stops at the log's capacity even when the call count is higher.
    for (DWORD i = 0; i < menu.dwCallCount && i < KMENU_LOG_SIZE; ++i) {
        const KMENUCALL& call = menu.calls[i];
        // The combined value is 0 only if all three are 0.
        EXPECT_EQ(call.dwTrailing[0] | call.dwTrailing[1] | call.dwTrailing[2], 0u);
        calls.push_back({call.wOp, call.wParentId, call.wId, call.dwFlags});
    }
    return calls;
}

TEST_F(CommandPopup, PutsTheTwoCommandsInAPopupUnderTheParent)
{
    for (WORD parent : {WORD(0), WORD(0xA612)}) {
        KMENUOBJECT menu = {};
        EXPECT_TRUE(AddCommandPopup(&menu, kPopup, kFirst, kSecond, parent));
        // The popup is created and filled before it is appended to the parent. The parent's id
        // appears only in the last call.
        const std::vector<Call> expected = {
            {KMENUOP_CREATEPOPUP, 0, kPopup, 16},
            {KMENUOP_ITEMAPPEND, kPopup, kFirst, 0},
            {KMENUOP_ITEMAPPEND, kPopup, kSecond, 0},
            {KMENUOP_ITEMAPPEND, parent, kPopup, 0x410},
        };
        EXPECT_EQ(CallsOf(menu), expected) << "parent " << parent;
    }
}

TEST_F(CommandPopup, AddsNothingToAMenuThatTakesNoItemsOrHasNoPopup)
{
    KMENUOBJECT closed = {};
    closed.bState = KMENU_STATE_NOITEMS;
    EXPECT_FALSE(AddCommandPopup(&closed, kPopup, kFirst, kSecond, 0));
    EXPECT_EQ(closed.dwCallCount, 0u);

    KMENUOBJECT otherBits = {};
    // Sets every bit but 0x20, which gives 0xDF.
    otherBits.bState = BYTE(~KMENU_STATE_NOITEMS);
    EXPECT_TRUE(AddCommandPopup(&otherBits, kPopup, kFirst, kSecond, 0)) << "only bit 0x20 closes the menu";

    KMENUOBJECT noPopup = {};
    noPopup.fFailPopup = TRUE;
    EXPECT_FALSE(AddCommandPopup(&noPopup, kPopup, kFirst, kSecond, 0));
    // After the failed creation no item is appended, neither to the popup nor to the parent.
    const std::vector<Call> onlyTheAttempt = {{KMENUOP_CREATEPOPUP, 0, kPopup, 16}};
    EXPECT_EQ(CallsOf(noPopup), onlyTheAttempt);

    EXPECT_FALSE(AddCommandPopup(nullptr, kPopup, kFirst, kSecond, 0));
}
}
