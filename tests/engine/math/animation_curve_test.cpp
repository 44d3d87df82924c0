/*
 * Checks curve evaluation between, at and outside the keys, the order in which keys are kept, and
 * reading a curve from JSON. Evaluation relies on the keys being sorted by time, so construction,
 * AddKey and the JSON reader are each tested for keeping that order. No state is shared between
 * the tests.
 */
#include "engine/math/animation_curve.h"
#include "engine/reflection/json_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Engine::AnimationCurve;
using Engine::Keyframe;
using Engine::WrapMode;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

// Works on its own copy of the curve, so the same base curve can serve several wrap modes.
AnimationCurve Wrapped(AnimationCurve curve, WrapMode pre, WrapMode post)
{
    curve.preWrapMode = pre;
    curve.postWrapMode = post;
    return curve;
}

TEST(AnimationCurveTest, EvaluatesBetweenAndBeyondItsKeys)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve ramp = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    const AnimationCurve eased{{0.0f, 0.0f}, {1.0f, 1.0f}}; // flat tangents: smoothstep
    // The infinite tangent on the first key turns the segment into a step: the value stays 1 until
    // the key at time 1 is reached.
    const AnimationCurve stepped{{0.0f, 1.0f, 0.0f, inf}, {1.0f, 5.0f}};
    const AnimationCurve unit = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    // Smoothstep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. Ping-pong runs back after the
    // end, so 1.25 reads as 0.75, and 2.5 is half way up the second lap. A time that is not a
    // number answers the value of the last key.
    const CurveCase cases[] = {
        {"linear inside", ramp, 0.5f, 1.0f},
        {"clamped before", ramp, -1.0f, 0.0f},
        {"clamped after", ramp, 3.0f, 4.0f},
        {"at the last key", ramp, 2.0f, 4.0f},
        {"hermite middle", eased, 0.5f, 0.5f},
        {"hermite quarter", eased, 0.25f, 0.15625f},
        {"infinite tangent holds", stepped, 0.9f, 1.0f},
        {"no keys", AnimationCurve{}, 3.0f, 0.0f},
        {"one key", AnimationCurve{{2.0f, 7.0f}}, -5.0f, 7.0f},
        {"loop after", Wrapped(unit, WrapMode::Loop, WrapMode::Loop), 1.25f, 0.25f},
        {"loop before", Wrapped(unit, WrapMode::Loop, WrapMode::Loop), -0.25f, 0.75f},
        {"ping-pong after", Wrapped(unit, WrapMode::PingPong, WrapMode::PingPong), 1.25f, 0.75f},
        {"ping-pong second lap", Wrapped(unit, WrapMode::PingPong, WrapMode::PingPong), 2.5f, 0.5f},
        {"ping-pong before", Wrapped(unit, WrapMode::PingPong, WrapMode::PingPong), -0.25f, 0.25f},
        {"not a number", ramp, std::nanf(""), 4.0f},
    };
    for (const CurveCase& c : cases)
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurveTest, KeysStayInTimeOrder)
{
    AnimationCurve curve{{2.0f, 2.0f}, {0.0f, 0.0f}};
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys[0].time, 0.0f);

    EXPECT_EQ(curve.AddKey({1.0f, 9.0f}), 1);
    // The refused key changes nothing: the value at that time is still 9.
    EXPECT_EQ(curve.AddKey({1.0f, 3.0f}), -1) << "a key already has that time";
    EXPECT_EQ(curve.keys[1].value, 9.0f);
    // There is no key 7 and the call is ignored, so only the second removal shortens the curve
    // from three keys to two.
    curve.RemoveKey(7);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys[0].time, 1.0f);
}

TEST(AnimationCurveTest, ReadsAuthoredKeysAndWrapModes)
{
    AnimationCurve curve;
    const auto json = nlohmann::json::parse(R"({
        "keys": [{"time": 1, "value": 1, "inTangent": 1}, {"time": 0, "value": 0, "outTangent": 1}],
        "postWrapMode": "Loop"
    })");
    ASSERT_TRUE(Engine::Reflection::ReadFields(curve, json, {}));
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys[0].time, 0.0f) << "authored keys are sorted once read";
    EXPECT_EQ(curve.postWrapMode, WrapMode::Loop);
    // The tangents of 1 make a straight line from 0 to 1, and looping takes 1.5 back to 0.5. A
    // clamped curve would answer 1.
    EXPECT_NEAR(curve.Evaluate(1.5f), 0.5f, 1e-5f);
}

} // namespace
