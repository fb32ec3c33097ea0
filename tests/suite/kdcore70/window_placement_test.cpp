#include "shared_core.h"

#include <gtest/gtest.h>

namespace {
HWND Popup(int x, int y, int width, int height, HWND owner = nullptr)
{
    return CreateWindowExA(0, "STATIC", "", WS_POPUP, x, y, width, height, owner, nullptr, nullptr, nullptr);
}

POINT TopLeft(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    return {rect.left, rect.top};
}

RECT WorkArea()
{
    RECT area;
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

class WindowPlacement : public ::testing::Test
{
protected:
    SharedCore core;
    PFN_DBMPositionWindow position = KD_BIND(core, DBMPositionWindow);
    PFN_DBMCenterWindow center = KD_BIND(core, DBMCenterWindow);
    // A 300 x 200 reference at (200, 150) and a 100 x 50 window at (10, 10).
    HWND reference = Popup(200, 150, 300, 200);
    HWND window = Popup(10, 10, 100, 50);

    void TearDown() override
    {
        DestroyWindow(window);
        DestroyWindow(reference);
    }
};

TEST_F(WindowPlacement, EachCodeBitPutsTheWindowAtThatSideOfTheReference)
{
    struct Case
    {
        UINT code;
        LONG x, y;
    };
    const Case cases[] = {
        {0, 10, 10},    {1, 200, 10},   {2, 400, 10},   {3, 300, 10},   {4, 10, 150},
        {8, 10, 300},   {12, 10, 225},  {15, 300, 225}, {10, 400, 300}, {9, 200, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        SetWindowPos(window, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(position(window, reference, c.code, 0));
        POINT at = TopLeft(window);
        EXPECT_EQ(at.x, c.x);
        EXPECT_EQ(at.y, c.y);
    }
}

TEST_F(WindowPlacement, TheLastCallIsRecordedAsMade)
{
    position(window, reference, 10, 7);
    KPOSITIONCALL call = {};
    ASSERT_TRUE(KD_BIND(core, KdTestLastPosition)(&call));
    EXPECT_EQ(call.hwnd, window);
    EXPECT_EQ(call.hwndReference, reference);
    EXPECT_EQ(call.code, 10u);
    EXPECT_EQ(call.reserved, 7);
}

TEST_F(WindowPlacement, TheWindowStaysOnTheScreen)
{
    RECT area = WorkArea();
    SetWindowPos(reference, nullptr, area.right - 50, area.bottom - 20, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    position(window, reference, 10, 0);
    POINT at = TopLeft(window);
    EXPECT_EQ(at.x, area.right - 100);
    EXPECT_EQ(at.y, area.bottom - 50);
}

TEST_F(WindowPlacement, WithoutAReferenceTheWorkAreaIsTheReference)
{
    RECT area = WorkArea();
    POINT middle = {area.left + (area.right - area.left - 100) / 2, area.top + (area.bottom - area.top - 50) / 2};
    position(window, nullptr, 15, 0);
    EXPECT_EQ(TopLeft(window).x, middle.x);
    EXPECT_EQ(TopLeft(window).y, middle.y);

    SetWindowPos(window, nullptr, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    center(window, TRUE);
    EXPECT_EQ(TopLeft(window).x, middle.x);
    EXPECT_EQ(TopLeft(window).y, middle.y);
}

TEST_F(WindowPlacement, CentringOffTheScreenCentresOverTheOwner)
{
    HWND owned = Popup(10, 10, 100, 50, reference);
    ASSERT_TRUE(center(owned, FALSE));
    EXPECT_EQ(TopLeft(owned).x, 300);
    EXPECT_EQ(TopLeft(owned).y, 225);
    DestroyWindow(owned);
}
}
