#include "foundation/extensions/animation_curve_extension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using Engine::AnimationCurve;
using Engine::Keyframe;
using Qor::Extensions::AnimationCurveExtension;

TEST(AnimationCurveExtensionTest, MakeLinearPointsTangentsAtTheNeighbours)
{
    struct Case {
        const char* name;
        std::vector<Keyframe> keys;
        std::vector<Keyframe> expected;
    };
    const Case cases[] = {
        {"no keys", {}, {}},
        // A lone key has no neighbour: both tangents stay as authored.
        {"one key", {{1, 5, 3, -3}}, {{1, 5, 3, -3}}},
        // The outer tangents are kept; the inner ones become the segment slopes.
        {"two keys", {{0, 0, 7, 7}, {2, 4, 7, 7}}, {{0, 0, 7, 2}, {2, 4, 2, 7}}},
        {"three keys", {{0, 0, 1, 1}, {1, 3, 1, 1}, {3, 2, 1, 1}}, {{0, 0, 1, 3}, {1, 3, 3, -0.5f}, {3, 2, -0.5f, 1}}},
    };
    for (const Case& c : cases) {
        AnimationCurve curve(c.keys);
        AnimationCurveExtension::MakeLinear(curve);
        EXPECT_EQ(curve.keys, c.expected) << c.name;
    }
}

TEST(AnimationCurveExtensionTest, LinearCurveRunsStraightBetweenItsKeys)
{
    AnimationCurve curve{{0, 0, 0, 0}, {2, 4, 0, 0}, {3, 1, 0, 0}};
    AnimationCurveExtension::MakeLinear(curve);
    struct Sample {
        float time, value;
    };
    for (const Sample s : {Sample{0.5f, 1}, Sample{1, 2}, Sample{1.5f, 3}, Sample{2.25f, 3.25f}, Sample{2.5f, 2.5f}})
        EXPECT_NEAR(curve.Evaluate(s.time), s.value, 1e-5f) << s.time;
}

TEST(AnimationCurveExtensionTest, KeysAtTheSameTimeLeaveTheOtherSegmentsStraight)
{
    // The zero-length segment gets a non-finite slope; the curve never evaluates inside
    // it, so the jump stays a step and both neighbours stay straight.
    AnimationCurve curve{{0, 0}, {1, 1}, {1, 3}, {2, 5}};
    AnimationCurveExtension::MakeLinear(curve);
    EXPECT_FALSE(std::isfinite(curve.keys[1].outTangent));
    EXPECT_NEAR(curve.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(1.5f), 4.0f, 1e-5f);
}

} // namespace
