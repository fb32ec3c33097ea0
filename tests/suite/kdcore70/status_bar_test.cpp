#include "shared_core.h"
#include "test_dialogs.h"

#include <gtest/gtest.h>

namespace {
INT_PTR CALLBACK PlainProc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG;
}

class StatusBar : public ::testing::Test
{
protected:
    SharedCore core;
    HWND dialog = KD_BIND(core, DBMCreateDialogParam)(GetModuleHandleA(nullptr), IDD_STATUS_BAR, nullptr, PlainProc, 0);
    HWND bar = GetDlgItem(dialog, IDC_STATUS_BAR);

    void TearDown() override { KD_BIND(core, DBMEndDialog)(dialog, 0); }
};

TEST_F(StatusBar, ADialogOfAnotherModuleCreatesItAlongItsBottom)
{
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(bar, nullptr);
    RECT client, rect;
    GetClientRect(dialog, &client);
    GetWindowRect(bar, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, client.right);
    EXPECT_EQ(rect.bottom, client.bottom);
    EXPECT_GT(rect.bottom - rect.top, 8);
}

TEST_F(StatusBar, ANewTextIsKeptAndRepainted)
{
    ASSERT_NE(bar, nullptr);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    ASSERT_FALSE(GetUpdateRect(bar, nullptr, FALSE));

    SetDlgItemTextA(dialog, IDC_STATUS_BAR, "Current Doc: report.lxd");
    char text[64] = "";
    GetDlgItemTextA(dialog, IDC_STATUS_BAR, text, sizeof text);
    EXPECT_STREQ(text, "Current Doc: report.lxd");
    EXPECT_TRUE(GetUpdateRect(bar, nullptr, FALSE));
}
}
