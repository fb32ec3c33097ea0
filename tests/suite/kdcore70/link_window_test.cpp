#include "shared_core.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
WNDPROC g_saved = nullptr;
int g_forwarded = 0;

LRESULT CALLBACK Forwarder(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ++g_forwarded;
    return CallWindowProcA(g_saved, window, message, wParam, lParam);
}

LINKWNDPARAM Record(WNDPROC forwarder, WNDPROC* cell)
{
    LINKWNDPARAM record;
    std::memset(&record, 0, sizeof record);
    record.lpfnLinkWndProc = forwarder;
    record.lplpfnSaved = cell;
    record.hInstance = GetModuleHandleA(nullptr);
    std::memcpy(record.szLang, "US", 3);
    record.wAtom = 0xC0DE;
    record.dwTaskParam = 0x01020304;
    return record;
}

// Created as the programs create it: with the program's own instance.
HWND CreateLink(LINKWNDPARAM* record)
{
    return CreateWindowExA(0, KD_LINKWND_CLASS, KD_LINKWND_TITLE, WS_POPUP, -10, -10, 1, 1, nullptr, nullptr,
                           GetModuleHandleA(nullptr), record);
}

std::string Title(HWND window)
{
    char text[32] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

bool ClassKnown(const char* name)
{
    WNDCLASSA info;
    return GetClassInfoA(GetModuleHandleA(nullptr), name, &info) != 0;
}

class LinkWindow : public ::testing::Test
{
protected:
    SharedCore core;
    PFN_KdTestLinkRecord keptRecord = KD_BIND(core, KdTestLinkRecord);

    void SetUp() override
    {
        g_saved = nullptr;
        g_forwarded = 0;
    }
};

TEST_F(LinkWindow, KeepsACopyOfTheRecordAsGivenAndLeavesALinkNumber)
{
    LINKWNDPARAM record = Record(nullptr, &g_saved);
    LINKWNDPARAM given = record;
    HWND link = CreateLink(&record);
    ASSERT_NE(link, nullptr);

    LINKWNDPARAM kept;
    ASSERT_TRUE(keptRecord(link, &kept));
    EXPECT_EQ(std::memcmp(&kept, &given, sizeof kept), 0);
    EXPECT_NE(record.wLinkOut, 0);
    DestroyWindow(link);
}

TEST_F(LinkWindow, AForwarderSubclassesTheWindowAndReachesTheSharedProcedure)
{
    LINKWNDPARAM record = Record(Forwarder, &g_saved);
    HWND link = CreateLink(&record);
    ASSERT_NE(link, nullptr);
    ASSERT_NE(g_saved, nullptr);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(link, GWLP_WNDPROC)), Forwarder);

    int before = g_forwarded;
    EXPECT_EQ(Title(link), KD_LINKWND_TITLE);
    EXPECT_GT(g_forwarded, before);
    DestroyWindow(link);
}

TEST_F(LinkWindow, WithoutAForwarderTheCellStillGetsACallableProcedure)
{
    LINKWNDPARAM record = Record(nullptr, &g_saved);
    HWND link = CreateLink(&record);
    ASSERT_NE(g_saved, nullptr);
    char text[32] = "";
    CallWindowProcA(g_saved, link, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, KD_LINKWND_TITLE);
    DestroyWindow(link);
}

TEST_F(LinkWindow, AForwarderWithoutACellIsNotInstalled)
{
    LINKWNDPARAM record = Record(Forwarder, nullptr);
    HWND link = CreateLink(&record);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(Title(link), KD_LINKWND_TITLE);
    EXPECT_EQ(g_forwarded, 0);
    DestroyWindow(link);
}

TEST_F(LinkWindow, ANullRecordGivesAnEmptyCopy)
{
    HWND link = CreateLink(nullptr);
    ASSERT_NE(link, nullptr);
    LINKWNDPARAM kept;
    std::memset(&kept, 0xFF, sizeof kept);
    ASSERT_TRUE(keptRecord(link, &kept));
    const LINKWNDPARAM zero = {};
    EXPECT_EQ(std::memcmp(&kept, &zero, sizeof kept), 0);
    EXPECT_FALSE(keptRecord(GetDesktopWindow(), &kept));
    DestroyWindow(link);
}

TEST(SharedClasses, AreRegisteredWhileTheLibraryIsLoadedAndAgainAfterAReload)
{
    const char* const classes[] = {KD_LINKWND_CLASS, KD_STATUSBAR_CLASS};
    for (int round = 0; round < 2; ++round) {
        {
            SharedCore core;
            ASSERT_NE(core.module(), nullptr);
            for (const char* name : classes)
                EXPECT_TRUE(ClassKnown(name)) << name << " in round " << round;
        }
        for (const char* name : classes)
            EXPECT_FALSE(ClassKnown(name)) << name << " after round " << round;
    }
}
}
