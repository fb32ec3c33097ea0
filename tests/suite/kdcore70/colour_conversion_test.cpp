#include "shared_core.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
class ColourConversion : public ::testing::Test
{
protected:
    SharedCore core;
    PFN_ClrRGBtoHLS toHls = KD_BIND(core, ClrRGBtoHLS);
    PFN_ClrHLStoRGB toRgb = KD_BIND(core, ClrHLStoRGB);
};

TEST_F(ColourConversion, KnownColoursHaveTheirHueLightnessAndSaturation)
{
    struct Case
    {
        BYTE red, green, blue;
        WORD hue;
        BYTE lightness, saturation;
    };
    const Case cases[] = {
        {128, 128, 128, 0, 128, 0}, {255, 0, 0, 0, 128, 255},   {0, 255, 0, 120, 128, 255},
        {0, 0, 255, 240, 128, 255}, {255, 255, 0, 60, 128, 255}, {255, 0, 255, 300, 128, 255},
        {255, 255, 255, 0, 255, 0}, {0, 0, 0, 0, 0, 0},          {255, 128, 128, 0, 192, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.red) << "," << int(c.green) << "," << int(c.blue));
        KHLSCOLOR hls = {};
        toHls(c.red, c.green, c.blue, &hls);
        EXPECT_EQ(hls.wHue, c.hue);
        EXPECT_EQ(hls.bLightness, c.lightness);
        EXPECT_EQ(hls.bSaturation, c.saturation);
    }
}

TEST_F(ColourConversion, GreysComeBackExactlyAndColoursWithinThreeSteps)
{
    for (int level = 0; level < 256; ++level) {
        KHLSCOLOR hls;
        toHls(BYTE(level), BYTE(level), BYTE(level), &hls);
        BYTE r, g, b;
        toRgb(&hls, &r, &g, &b);
        ASSERT_EQ(r, level);
        ASSERT_EQ(g, level);
        ASSERT_EQ(b, level);
    }
    for (int red = 0; red < 256; red += 15)
        for (int green = 0; green < 256; green += 15)
            for (int blue = 0; blue < 256; blue += 15) {
                KHLSCOLOR hls;
                toHls(BYTE(red), BYTE(green), BYTE(blue), &hls);
                BYTE r, g, b;
                toRgb(&hls, &r, &g, &b);
                ASSERT_LE(std::abs(r - red), 3) << red << "," << green << "," << blue;
                ASSERT_LE(std::abs(g - green), 3) << red << "," << green << "," << blue;
                ASSERT_LE(std::abs(b - blue), 3) << red << "," << green << "," << blue;
            }
}
}
