#include "control_parent.h"

#include <gtest/gtest.h>

namespace {
constexpr int kCounterId = 502;

class CounterControl : public testing::Test
{
protected:
    ControlParent host;
    HWND counter = host.create(KD_COUNTER_CLASS, kCounterId, WS_TABSTOP);

    LRESULT value() { return SendMessageA(counter, KCNT_GETVALUE, 0, 0); }
    void set(UINT message, LPARAM lParam) { SendMessageA(counter, message, 0, lParam); }
};

TEST_F(CounterControl, KeepsItsValueBetweenZeroAndItsLimit)
{
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(value(), 0);
    struct Case
    {
        LPARAM limit, given, kept;
    } cases[] = {{255, 128, 128}, {255, 255, 255}, {255, 256, 255}, {100, 101, 100}, {100, -1, 0}};
    for (const Case& c : cases) {
        set(KCNT_SETLIMIT, c.limit);
        set(KCNT_SETVALUE, c.given);
        EXPECT_EQ(value(), c.kept) << "limit " << c.limit << ", value " << c.given;
    }
    set(KCNT_SETVALUE, 90);
    set(KCNT_SETLIMIT, 50);
    EXPECT_EQ(value(), 50) << "a lower limit pulls the value in";
}

TEST_F(CounterControl, TheProgramsOwnChangesAreNotNotified)
{
    set(KCNT_SETLIMIT, 255);
    set(KCNT_SETVALUE, 128);
    SendMessageA(counter, KCNT_SETUNITS, KCNT_UNIT_CENTIMETERS, 0);
    EXPECT_TRUE(host.notifications().empty());
}

TEST_F(CounterControl, TheUsersStepsAndDigitsAreNotifiedHowFirstThenChanged)
{
    set(KCNT_SETLIMIT, 12);
    set(KCNT_SETVALUE, 11);
    SendMessageA(counter, WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(value(), 12);
    SendMessageA(counter, WM_KEYDOWN, VK_UP, 0);  // at the limit: nothing changes
    SendMessageA(counter, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(value(), 11);
    SendMessageA(counter, WM_CHAR, VK_BACK, 0);
    SendMessageA(counter, WM_CHAR, '2', 0);
    EXPECT_EQ(value(), 12);
    SendMessageA(counter, WM_CHAR, '9', 0);  // 129 is beyond the limit
    EXPECT_EQ(value(), 12);
    std::vector<Notification> expected = {
        {kCounterId, KCNTN_STEPPEDUP},   {kCounterId, KCNTN_CHANGED}, {kCounterId, KCNTN_STEPPEDDOWN},
        {kCounterId, KCNTN_CHANGED},     {kCounterId, KCNTN_TYPED},   {kCounterId, KCNTN_CHANGED},
        {kCounterId, KCNTN_TYPED},       {kCounterId, KCNTN_CHANGED},
    };
    EXPECT_EQ(host.notifications(), expected);
}

TEST_F(CounterControl, AClickOnTheArrowsStepsIt)
{
    RECT rect;
    GetClientRect(counter, &rect);
    SendMessageA(counter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.right - 2, 2));
    SendMessageA(counter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.right - 2, 2));
    SendMessageA(counter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rect.right - 2, rect.bottom - 2));
    SendMessageA(counter, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));  // the number, not an arrow
    EXPECT_EQ(value(), 1);
}

TEST_F(CounterControl, LogsEachOfItsMessagesWithItsArguments)
{
    set(KCNT_SETLIMIT, 100);
    SendMessageA(counter, KCNT_SETUNITS, KCNT_UNIT_INCHES, 0);
    SendMessageA(counter, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("not its own"));
    value();
    std::vector<KCONTROLMSG> log = host.log(counter);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].message, UINT(KCNT_SETLIMIT));
    EXPECT_EQ(log[0].lParam, 100);
    EXPECT_EQ(log[1].message, UINT(KCNT_SETUNITS));
    EXPECT_EQ(log[1].wParam, WPARAM(KCNT_UNIT_INCHES));
    EXPECT_EQ(log[2].message, UINT(KCNT_GETVALUE));
    DestroyWindow(counter);
    EXPECT_TRUE(host.log(counter).empty()) << "the log goes with the window";
}
}
