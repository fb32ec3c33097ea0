/*
 * Opens the inspector's window and checks its row of buttons with plain window calls, by control
 * id. Looks and states are read from the controls themselves, and positions are compared in the
 * window's client coordinates, which ChildRect supplies.
 */
#include "shell_fixture.h"

#include "inspector/shell/resource.h"

namespace {
using SheetLayout = ShellTest;

RECT ChildRect(HWND parent, int id)
{
    RECT rect = {};
    GetWindowRect(GetDlgItem(parent, id), &rect);
    // GetWindowRect answers in screen coordinates; the RECT is converted as two points, its top
    // left and bottom right corners.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

TEST_F(SheetLayout, ButtonsAreBackOnTheLeftAndCloseInTheHelpSlot)
{
    OpenWindow();
    HWND window = sheet().m_hWnd;
    EXPECT_EQ(GetDlgItem(window, IDC_SHEET_APPLY), nullptr);
    EXPECT_EQ(GetDlgItem(window, IDHELP), nullptr);

    HWND ok = GetDlgItem(window, IDOK);
    ASSERT_NE(ok, nullptr);
    // Unlike Apply and Help, the OK button still exists, but it can be neither seen nor clicked.
    EXPECT_FALSE(IsWindowVisible(ok));
    EXPECT_FALSE(IsWindowEnabled(ok));

    HWND close = GetDlgItem(window, IDCANCEL);
    char text[32] = "";
    GetWindowTextA(close, text, sizeof text);
    EXPECT_STREQ(text, "&Close");

    HWND back = GetDlgItem(window, IDC_BACK);
    ASSERT_NE(back, nullptr);
    GetWindowTextA(back, text, sizeof text);
    EXPECT_STREQ(text, "Back");
    EXPECT_FALSE(IsWindowEnabled(back));
    EXPECT_TRUE(IsWindowVisible(back));
    // Equal handles mean that Back was given the very font Close uses.
    EXPECT_EQ(SendMessageA(back, WM_GETFONT, 0, 0), SendMessageA(close, WM_GETFONT, 0, 0));

    RECT client;
    GetClientRect(window, &client);
    RECT backRect = ChildRect(window, IDC_BACK);
    RECT closeRect = ChildRect(window, IDCANCEL);
    EXPECT_EQ(backRect.left, 10);
    EXPECT_EQ(backRect.top, closeRect.top);
    EXPECT_EQ(backRect.right - backRect.left, closeRect.right - closeRect.left);
    // Both buttons lie inside the window, Close at its right.
    EXPECT_LE(closeRect.bottom, client.bottom);
    EXPECT_LE(closeRect.right, client.right);
    EXPECT_GT(closeRect.left, client.right / 2);
}
}
