/*
 * Checks Gradient by evaluating it at chosen times and comparing every channel with values worked
 * out by hand. Colour keys and alpha keys form two separate tracks, each with its own times, and
 * Evaluate joins one result from each. The tests cover blending and fixed modes, gradients without
 * keys, and the ordering and limiting of key times when a gradient is built.
 */
#include "engine/math/math_expect.h"
#include "engine/rendering/gradient.h"
#include "support/engine_fixture.h"

#include <cmath>
#include <limits>
#include <vector>

using namespace Engine;

namespace {

using GradientTest = TestSupport::EngineTest;

// One row of a test table: the time to evaluate and the full colour expected there, alpha
// included.
struct Sample {
    float time;
    Color expected;
};

// Compares channel by channel within 1e-5, since blended values carry rounding error. The time is
// printed on failure so that the failing row of the table can be found.
void ExpectSamples(const Gradient& gradient, const std::vector<Sample>& samples)
{
    for (const Sample& s : samples) {
        const Color c = gradient.Evaluate(s.time);
        EXPECT_NEAR(c.r, s.expected.r, 1e-5f) << "t = " << s.time;
        EXPECT_NEAR(c.g, s.expected.g, 1e-5f) << "t = " << s.time;
        EXPECT_NEAR(c.b, s.expected.b, 1e-5f) << "t = " << s.time;
        EXPECT_NEAR(c.a, s.expected.a, 1e-5f) << "t = " << s.time;
    }
}

TEST_F(GradientTest, BlendInterpolatesColourAndAlphaKeysEachOnTheirOwnTimes)
{
    // The alpha dips to 0 at 0.25 while the colour runs red to blue over the whole range;
    // the alpha of the colour keys plays no part.
    const Gradient gradient({{Color(1, 0, 0, 0), 0.0f}, {Color(0, 0, 1, 0), 1.0f}},
                            {{1.0f, 0.0f}, {0.0f, 0.25f}, {1.0f, 1.0f}});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // At 0.125 the colour is an eighth of the way to blue, while the alpha is halfway from 1 down
    // to 0, giving 0.5. At 0.625 the alpha is halfway back up between 0.25 and 1, again 0.5.
    ExpectSamples(gradient, {
                                {0.0f, {1, 0, 0, 1}},
                                {0.125f, {0.875f, 0, 0.125f, 0.5f}},
                                {0.25f, {0.75f, 0, 0.25f, 0}},
                                {0.625f, {0.375f, 0, 0.625f, 0.5f}},
                                {1.0f, {0, 0, 1, 1}},
                                {-3.0f, {1, 0, 0, 1}}, // limited to 0..1
                                {7.0f, {0, 0, 1, 1}},
                                {nan, {1, 0, 0, 1}},   // counts as 0
                            });
}

TEST_F(GradientTest, FixedHoldsEachKeyFromTheOneBeforeUpToItsOwnTime)
{
    Gradient gradient({{Color::red, 0.25f}, {Color::green, 0.5f}, {Color::blue, 0.75f}}, {{0.2f, 0.5f}, {0.8f, 1.0f}},
                      GradientMode::Fixed);
    // A key's own time still belongs to it: 0.25 is red and 0.2501 is already green. The alpha
    // track steps at 0.5 from 0.2 to 0.8, independently of the colour keys at 0.25 and 0.75.
    ExpectSamples(gradient, {
                                {0.0f, {1, 0, 0, 0.2f}}, // before the first key: its value
                                {0.25f, {1, 0, 0, 0.2f}},
                                {0.2501f, {0, 1, 0, 0.2f}},
                                {0.5f, {0, 1, 0, 0.2f}},
                                {0.5001f, {0, 0, 1, 0.8f}},
                                {0.75f, {0, 0, 1, 0.8f}},
                                {0.9f, {0, 0, 1, 0.8f}}, // after the last key: its value
                            });
    // The mode is read at evaluation, so the same keys now blend. At 0.375 the colour is halfway
    // from red to green and the alpha is still its first key's 0.2. At 0.75 the alpha is halfway
    // from 0.2 to 0.8, which is 0.5.
    gradient.mode = GradientMode::Blend;
    ExpectSamples(gradient, {{0.375f, {0.5f, 0.5f, 0, 0.2f}}, {0.75f, {0, 0, 1, 0.5f}}});
}

TEST_F(GradientTest, DefaultAndKeylessGradientsAreOpaqueWhite)
{
    const Gradient standard;
    // With both key lists empty there is nothing to interpolate, and Evaluate must still return a
    // colour without reading a key.
    const Gradient keyless({}, {});
    for (float t : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(standard.Evaluate(t), Color::white);
        EXPECT_EQ(keyless.Evaluate(t), Color::white);
    }
}

TEST_F(GradientTest, KeysAreOrderedByTimeAndTimesOutsideTheRangeLimitedWithAWarning)
{
    // The keys are given out of order and with times on both sides of the range. 1.5 becomes 1, -1
    // becomes 0, and NaN counts as 0, so that alpha key comes first.
    const Gradient gradient({{Color::blue, 1.5f}, {Color::red, -1.0f}, {Color::green, 0.5f}},
                            {{0.0f, std::numeric_limits<float>::quiet_NaN()}, {1.0f, 1.0f}});
    ASSERT_EQ(gradient.colorKeys().size(), 3u);
    EXPECT_EQ(gradient.colorKeys()[0], (GradientColorKey{Color::red, 0.0f}));
    EXPECT_EQ(gradient.colorKeys()[1], (GradientColorKey{Color::green, 0.5f}));
    EXPECT_EQ(gradient.colorKeys()[2], (GradientColorKey{Color::blue, 1.0f}));
    EXPECT_EQ(gradient.alphaKeys()[0], (GradientAlphaKey{0.0f, 0.0f}));
    // Halfway between red at 0 and green at 0.5 gives equal parts of both. The alpha runs from 0
    // to 1 over the whole range, so it is 0.25 here.
    ExpectSamples(gradient, {{0.25f, {0.5f, 0.5f, 0, 0.25f}}});
    // The messages quote the time as it was passed in, not the limited value that was stored.
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Gradient: the colour key time 1.500000 is outside 0..1"));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Gradient: the alpha key time nan is outside 0..1"));
}

} // namespace
