/*
 * Compares easing functions with values worked out in double precision from their closed forms. A
 * table feeds one parameterised test, which calls an ease in both of its forms: on a normalised
 * time, and as a function of time, start, change and duration. Two further tests cover an ease
 * read from a curve and the conversion of a plain number to an ease type.
 */
#include "engine/core/log.h"
#include "engine/math/animation_curve.h"
#include "engine/tween/tween_ease.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using Engine::TweenEase;
using Engine::TweenEaseType;

namespace {

// The arc cosine of -1 is pi to double precision.
const double kPi = std::acos(-1.0);

// Expected results at t = 0, 0.5 and 1. Punch is the row that ends at 0, because it swings out and
// returns to its start; the others end at 1.
struct EaseCase {
    TweenEaseType type;
    double atStart;
    double atHalf;
    double atEnd;
};

// The closed forms at t = 0.5: powers of a half, a quarter turn of sine and cosine, the
// circle's sqrt(3)/2, the Back overshoot s = 1.70158 (t^2 ((s + 1) t - s)), the Bounce
// parabola 7.5625 (t - 1.5/2.75)^2 + 0.75, and the Elastic and Punch swings 2^-5 sin(...).
const EaseCase kEases[] = {
    {TweenEaseType::Linear, 0, 0.5, 1},
    {TweenEaseType::SineIn, 0, 1 - std::cos(kPi / 4), 1},
    {TweenEaseType::SineOut, 0, std::sin(kPi / 4), 1},
    {TweenEaseType::SineInOut, 0, 0.5, 1},
    {TweenEaseType::QuadIn, 0, 0.25, 1},
    {TweenEaseType::QuadOut, 0, 0.75, 1},
    {TweenEaseType::QuadInOut, 0, 0.5, 1},
    {TweenEaseType::CubicIn, 0, 0.125, 1},
    {TweenEaseType::CubicOut, 0, 0.875, 1},
    {TweenEaseType::CubicInOut, 0, 0.5, 1},
    {TweenEaseType::QuartIn, 0, 0.0625, 1},
    {TweenEaseType::QuartOut, 0, 0.9375, 1},
    {TweenEaseType::QuartInOut, 0, 0.5, 1},
    {TweenEaseType::QuintIn, 0, 0.03125, 1},
    {TweenEaseType::QuintOut, 0, 0.96875, 1},
    {TweenEaseType::QuintInOut, 0, 0.5, 1},
    {TweenEaseType::ExpoIn, 0, std::pow(2.0, -5), 1},
    {TweenEaseType::ExpoOut, 0, 1 - std::pow(2.0, -5), 1},
    {TweenEaseType::ExpoInOut, 0, 0.5, 1},
    {TweenEaseType::CircIn, 0, 1 - std::sqrt(0.75), 1},
    {TweenEaseType::CircOut, 0, std::sqrt(0.75), 1},
    {TweenEaseType::CircInOut, 0, 0.5, 1},
    {TweenEaseType::ElasticIn, 0, -std::pow(2.0, -5) * 0.5, 1},
    {TweenEaseType::ElasticOut, 0, 1 + std::pow(2.0, -5) * 0.5, 1},
    {TweenEaseType::ElasticInOut, 0, 0.5, 1},
    {TweenEaseType::Punch, 0, std::pow(2.0, -5) * std::sin(kPi / 0.3), 0},
    {TweenEaseType::BackIn, 0, 0.25 * (2.70158 * 0.5 - 1.70158), 1},
    {TweenEaseType::BackOut, 0, 1 + 0.25 * (1.70158 - 2.70158 * 0.5), 1},
    {TweenEaseType::BackInOut, 0, 0.5, 1},
    {TweenEaseType::BounceIn, 0, 1 - (7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75), 1},
    {TweenEaseType::BounceOut, 0, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75, 1},
    {TweenEaseType::BounceInOut, 0, 0.5, 1},
};

class TweenEaseTest : public ::testing::TestWithParam<EaseCase> {};

TEST_P(TweenEaseTest, MatchesItsClosedFormAtStartHalfAndEnd)
{
    const EaseCase& c = GetParam();
    EXPECT_NEAR(TweenEase::Evaluate(c.type, 0.0f), c.atStart, 1e-6);
    EXPECT_NEAR(TweenEase::Evaluate(c.type, 0.5f), c.atHalf, 1e-6);
    EXPECT_NEAR(TweenEase::Evaluate(c.type, 1.0f), c.atEnd, 1e-6);

    // The same ease as f(t, b, c, d): from 2 by a change of 4 over 3 seconds.
    const TweenEase::Function f = TweenEase::Get(c.type);
    // Half of the three seconds is t = 0.5, so QuadIn must give 2 + 4 * 0.25 = 3. The change of 4
    // also multiplies the rounding error of the ease, and neighbouring floats near 6 are about
    // 5e-7 apart, hence the wider tolerance.
    EXPECT_NEAR(f(1.5f, 2.0f, 4.0f, 3.0f), 2.0 + 4.0 * c.atHalf, 1e-5);
    EXPECT_NEAR(f(3.0f, 2.0f, 4.0f, 3.0f), 2.0 + 4.0 * c.atEnd, 1e-5);
}

// gtest needs case names that are unique and made of letters, digits and underscores; the number
// of the ease type meets both.
INSTANTIATE_TEST_SUITE_P(AllEases, TweenEaseTest, ::testing::ValuesIn(kEases),
                         [](const auto& c) { return std::to_string(static_cast<int>(c.param.type)); });

TEST(TweenEaseCurveTest, ReadsTheCurveOverTheDurationAndIsLinearWithoutOne)
{
    const Engine::AnimationCurve curve{{0.0f, 0.0f}, {0.5f, 0.8f}, {1.0f, 1.0f}};
    EXPECT_FLOAT_EQ(TweenEase::Evaluate(TweenEaseType::AnimationCurve, 0.5f, &curve), 0.8f);
    const TweenEase::Function f = TweenEase::Get(TweenEaseType::AnimationCurve, &curve);
    // One second of two is the curve's time 0.5, where its key holds 0.8; times the change of 10
    // that gives 8.
    EXPECT_FLOAT_EQ(f(1.0f, 0.0f, 10.0f, 2.0f), 8.0f);
    // With no curve passed the time comes back unchanged, so a missing curve is not an error.
    EXPECT_FLOAT_EQ(TweenEase::Evaluate(TweenEaseType::AnimationCurve, 0.25f), 0.25f);
}

TEST(TweenEaseNumberTest, AnUnknownNumberIsLoggedAndEasesByTheDefault)
{
    // Created before the conversions, so that it is there to catch the warning they log.
    Engine::LogCapture log;
    EXPECT_EQ(TweenEase::FromNumber(30), TweenEaseType::BounceOut);
    // A number without an ease gives QuadOut, a usable ease, and the warning names the number. The
    // caller gets no error to handle.
    EXPECT_EQ(TweenEase::FromNumber(33), TweenEaseType::QuadOut);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "unknown ease type 33"));
}

} // namespace
