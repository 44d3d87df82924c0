/*
 * Checks the conversions between float and eight-bit colors, interpolation, equality, the HSV
 * conversions and the text form. Most tests are tables or single expressions on values, with no
 * state between them. Inputs out of range and not-a-number are included because a channel must end
 * up between 0 and 255 whatever the float was.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/color.h"
#include "math_expect.h"

using namespace Engine;

namespace {

TEST(ColorTest, FloatToEightBitClampsScalesAndTruncates)
{
    const struct {
        float channel;
        std::uint8_t expected;
    } cases[] = {
        {0.0f, 0},
        {1.0f, 255},
        {0.5f, 127}, // 127.5 truncated
        {0.999f, 254},
        {1.0f / 255.0f, 1},
        {-0.3f, 0},
        {7.0f, 255},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 255},
    };
    for (const auto& c : cases) {
        // The value goes through the first and the last channel, so alpha is held to the same rule
        // as the colors.
        const Color32 converted{Color{c.channel, 0.0f, 0.0f, c.channel}};
        EXPECT_EQ(converted.r, c.expected) << c.channel;
        EXPECT_EQ(converted.a, c.expected) << c.channel;
    }
}

TEST(ColorTest, EightBitToFloatDividesBy255AndRoundTrips)
{
    const Color c{Color32{255, 0, 51, 128}};
    EXPECT_FLOAT_EQ(c.r, 1.0f);
    EXPECT_FLOAT_EQ(c.g, 0.0f);
    EXPECT_FLOAT_EQ(c.b, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 128.0f / 255.0f);
    // Goes through all 256 values because the way back truncates: a quotient that came out
    // slightly low would lose one step.
    for (int v = 0; v <= 255; ++v) {
        const auto byte = static_cast<std::uint8_t>(v);
        EXPECT_EQ(Color32(Color(Color32{byte, byte, byte, byte})).r, byte) << v;
    }
}

TEST(ColorTest, LerpLimitsTAndTruncatesEightBitChannels)
{
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    // Without the limit the color runs on past its end, alpha included.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::red, 2.0f), Color(2.0f, 0.0f, 0.0f, 2.0f));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 10, 255}, 0.5f), Color32(127, 127, 5, 127));
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 255, 255}, 2.0f), Color32(255, 255, 255, 255));
    // A factor that is not a number acts as 0 and gives the first color.
    EXPECT_EQ(Color32::Lerp({10, 20, 30, 40}, {255, 255, 255, 255}, std::numeric_limits<float>::quiet_NaN()),
              Color32(10, 20, 30, 40));
}

TEST(ColorTest, EqualityAndGrayscale)
{
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.5f, 1.0f) == Color::gray);
    // Equality has a tolerance: a difference of 0.000009 in one channel still counts as equal,
    // while 0.00002 does not.
    EXPECT_TRUE(Color(0.5f, 0.5f, 0.500009f, 1.0f) == Color::grey);
    EXPECT_FALSE(Color(0.5f, 0.5f, 0.50002f, 1.0f) == Color::gray);
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::red.grayscale(), 0.299f);
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
}

TEST(ColorTest, HsvRoundTrips)
{
    // Hue is a fraction of a full turn. For red 1, green 0 and blue 0.5 it comes out at -1/12 and
    // is wrapped to 11/12. Grays have no hue or saturation, and both read 0.
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {Color::red, 0.0f, 1.0f, 1.0f},
        {Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue, 2.0f / 3.0f, 1.0f, 1.0f},
        {Color::magenta, 5.0f / 6.0f, 1.0f, 1.0f},
        {{1.0f, 0.0f, 0.5f, 1.0f}, 11.0f / 12.0f, 1.0f, 1.0f},
        {{0.5f, 0.25f, 0.25f, 1.0f}, 0.0f, 0.5f, 0.5f},
        {Color::gray, 0.0f, 0.0f, 0.5f},
        {Color::black, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        // The start values lie outside every valid result, so an output that was not written would
        // fail.
        float h = -1.0f, s = -1.0f, v = -1.0f;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.ToString();
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_EQ(Color::HSVToRGB(c.h, c.s, c.v), c.rgb) << c.rgb.ToString();
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red); // hue wraps
    // A brightness above 1 is kept by default; passing false limits it to 1.
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f), Color(2.0f, 2.0f, 2.0f, 1.0f));
    EXPECT_EQ(Color::HSVToRGB(0.0f, 0.0f, 2.0f, false), Color::white);
}

TEST(ColorTest, TextHasThreeDecimals)
{
    EXPECT_EQ(Color::red.ToString(), "RGBA(1.000, 0.000, 0.000, 1.000)");
    // 0.0625 is exact in binary and so a true tie at three decimals; it is rounded away from zero
    // to 0.063.
    EXPECT_EQ(Color(0.0625f, 0.5f, 0.25f, 0.0f).ToString(), "RGBA(0.063, 0.500, 0.250, 0.000)");
}

} // namespace
