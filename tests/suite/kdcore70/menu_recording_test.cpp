#include "shared_core.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
bool operator==(const KMENUCALL& a, const KMENUCALL& b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// A menu object with a guard behind it, to see that the log stays inside.
struct GuardedMenu
{
    KMENUOBJECT menu;
    DWORD guard[8];
};

class MenuRecording : public ::testing::Test
{
protected:
    SharedCore core;
    PFN_KpidMenuCreatePopup createPopup = KD_BIND(core, KpidMenuCreatePopup);
    PFN_KpidMenuItemAppend append = KD_BIND(core, KpidMenuItemAppend);
    PFN_KpidMenuItemInsert insert = KD_BIND(core, KpidMenuItemInsert);
    GuardedMenu object = {};
    KMENUOBJECT& menu = object.menu;
};

TEST_F(MenuRecording, AnExtensionsPopupIsLoggedCallByCall)
{
    EXPECT_NE(createPopup(&menu, 0xD000, 16), 0);
    EXPECT_TRUE(append(&menu, 0xD000, 0, 0xD001, 0, 0, 0));
    EXPECT_TRUE(append(&menu, 0xD000, 0, 0xD002, 0, 0, 0));
    EXPECT_TRUE(append(&menu, 0xA612, 0x410, 0xD000, 0, 0, 0));
    EXPECT_TRUE(insert(&menu, 0, 0x410, 3, 0xD003, 5, reinterpret_cast<LPVOID>(6), 7));

    const KMENUCALL expected[] = {
        {KMENUOP_CREATEPOPUP, 0, 0xD000, 0, 16, {0, 0, 0}},
        {KMENUOP_ITEMAPPEND, 0xD000, 0xD001, 0, 0, {0, 0, 0}},
        {KMENUOP_ITEMAPPEND, 0xD000, 0xD002, 0, 0, {0, 0, 0}},
        {KMENUOP_ITEMAPPEND, 0xA612, 0xD000, 0, 0x410, {0, 0, 0}},
        {KMENUOP_ITEMINSERT, 0, 0xD003, 3, 0x410, {5, 6, 7}},
    };
    ASSERT_EQ(menu.dwCallCount, 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(menu.calls[i] == expected[i]) << "call " << i;
}

TEST_F(MenuRecording, AHostThatRefusesPopupsGetsZeroAndTheCallIsStillLogged)
{
    menu.fFailPopup = TRUE;
    EXPECT_EQ(createPopup(&menu, 0xD000, 16), 0);
    EXPECT_EQ(menu.dwCallCount, 1u);
    EXPECT_EQ(menu.calls[0].wOp, KMENUOP_CREATEPOPUP);
}

TEST_F(MenuRecording, CallsBeyondTheLogAreCountedWithoutWritingPastIt)
{
    for (WORD id = 1; id <= KMENU_LOG_SIZE + 4; ++id)
        append(&menu, 0xD000, 0, id, 0, 0, 0);
    EXPECT_EQ(menu.dwCallCount, DWORD(KMENU_LOG_SIZE + 4));
    EXPECT_EQ(menu.calls[KMENU_LOG_SIZE - 1].wId, KMENU_LOG_SIZE);
    for (DWORD word : object.guard)
        EXPECT_EQ(word, 0u);
}

TEST_F(MenuRecording, WithoutAMenuObjectNothingIsMade)
{
    EXPECT_EQ(createPopup(nullptr, 0xD000, 16), 0);
    EXPECT_FALSE(append(nullptr, 0xD000, 0, 1, 0, 0, 0));
    EXPECT_FALSE(insert(nullptr, 0, 0, 0, 1, 0, nullptr, 0));
}
}
