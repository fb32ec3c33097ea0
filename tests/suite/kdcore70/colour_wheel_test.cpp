#include "control_parent.h"

#include <gtest/gtest.h>

namespace {
constexpr int kWheelId = 601;

class ColourWheel : public testing::Test
{
protected:
    ControlParent host;
    HWND wheel = host.create(KD_COLORWHEEL_CLASS, kWheelId, WS_TABSTOP);

    KHLSCOLOR colour()
    {
        KHLSCOLOR hls = {999, 1, 1};
        EXPECT_TRUE(SendMessageA(wheel, KCLR_GETHLS, 0, reinterpret_cast<LPARAM>(&hls)));
        return hls;
    }
    void set(KHLSCOLOR hls) { SendMessageA(wheel, KCLR_SETHLS, 0, reinterpret_cast<LPARAM>(&hls)); }
};

TEST_F(ColourWheel, KeepsTheColourItIsGivenWithTheHueOnTheCircle)
{
    ASSERT_NE(wheel, nullptr);
    set({200, 90, 250});
    KHLSCOLOR kept = colour();
    EXPECT_EQ(kept.wHue, 200);
    EXPECT_EQ(kept.bLightness, 90);
    EXPECT_EQ(kept.bSaturation, 250);
    set({370, 10, 20});
    EXPECT_EQ(colour().wHue, 10);
    EXPECT_FALSE(SendMessageA(wheel, KCLR_GETHLS, 0, 0));
    EXPECT_FALSE(SendMessageA(wheel, KCLR_SETHLS, 0, 0));
    EXPECT_TRUE(host.notifications().empty()) << "the program's own colour is not notified";
}

TEST_F(ColourWheel, TheArrowKeysTurnTheHueAndTellTheParent)
{
    set({350, 128, 255});
    SendMessageA(wheel, WM_KEYDOWN, VK_RIGHT, 0);
    EXPECT_EQ(colour().wHue, 5);
    SendMessageA(wheel, WM_KEYDOWN, VK_LEFT, 0);
    SendMessageA(wheel, WM_KEYDOWN, VK_LEFT, 0);
    EXPECT_EQ(colour().wHue, 335);
    EXPECT_EQ(colour().bLightness, 128);
    std::vector<Notification> expected(3, {kWheelId, KCLRN_CHANGED});
    EXPECT_EQ(host.notifications(), expected);
}

TEST_F(ColourWheel, AClickOnTheRingPicksHueAndSaturationButTheSwatchPicksNothing)
{
    RECT rect;
    GetClientRect(wheel, &rect);
    int x = rect.right / 2, y = rect.bottom / 2, radius = (rect.right < rect.bottom ? rect.right : rect.bottom) / 2 - 2;
    set({0, 128, 0});
    SendMessageA(wheel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    EXPECT_TRUE(host.notifications().empty());
    SendMessageA(wheel, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y - radius));  // straight up, on the rim
    KHLSCOLOR picked = colour();
    EXPECT_EQ(picked.wHue, 90);
    EXPECT_EQ(picked.bSaturation, 255);
    EXPECT_EQ(host.notifications().size(), 1u);
}
}
