/*
 * Covers tweens that do more than run from one value to another: punches and shakes, which leave
 * the start pose and return to it, and movement along a path. Punches and shakes share one test
 * that compares whole poses part way and after the end. The path tests question the geometry
 * directly, by parameter and by length, and one more drives an object along a path.
 */
#include "tween_fixture.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/tween/tween_path_property.h"
#include "engine/tween/tween_punch.h"
#include "engine/tween/tween_shake_property.h"

#include <string>

namespace {

using namespace Engine;
using TweenTests::TweenTest;

enum class Special { PunchScale, PunchPosition, ShakePosition, ShakeScaleAndAnglesEverySecondFrame };

struct SpecialCase {
    const char* name;
    Special special;
};

const SpecialCase kSpecials[] = {
    {"PunchScale", Special::PunchScale},
    {"PunchPosition", Special::PunchPosition},
    {"ShakePosition", Special::ShakePosition},
    {"ShakeScaleAndAngles", Special::ShakeScaleAndAnglesEverySecondFrame},
};

class TweenSpecialTest : public TweenTest, public ::testing::WithParamInterface<SpecialCase> {
protected:
    struct Pose {
        Vector3 position;
        Vector3 scale;
        Quaternion rotation;
    };
    // A copy of the values, so the pose taken at the start does not follow the object.
    Pose Now() const
    {
        const Transform& t = *target->transform();
        return {t.localPosition(), t.localScale(), t.localRotation()};
    }
    static bool Same(const Pose& a, const Pose& b)
    {
        // The dot product of two unit quaternions is the cosine of half the angle between them, so
        // this limit allows about 0.16 degrees.
        return Vector3::Distance(a.position, b.position) < 1e-5f && Vector3::Distance(a.scale, b.scale) < 1e-5f &&
               Quaternion::Dot(a.rotation, b.rotation) > 1.0f - 1e-6f;
    }
};

TEST_P(TweenSpecialTest, MovesAndEndsOnTheStartValue)
{
    // A fixed seed gives the shakes the same random numbers on each run.
    Random::InitState(7);
    Transform& t = *target->transform();
    // None of the start values is zero or identity, so a tween that ended on such a default
    // instead of its start would be noticed.
    t.SetLocalPosition({1.0f, 2.0f, 3.0f});
    t.SetLocalScale({2.0f, 2.0f, 2.0f});
    t.SetLocalRotation(Quaternion::Euler(0.0f, 30.0f, 0.0f));
    const Pose start = Now();

    std::shared_ptr<Tween> tween;
    // The kinds are bit flags, joined as integers so that one shake can drive two values.
    const int both = static_cast<int>(TweenShakeKind::Scale) | static_cast<int>(TweenShakeKind::EulerAngles);
    switch (GetParam().special) {
    case Special::PunchScale:
        tween = TweenPunch::Create(target, TweenPunch::Value::LocalScale, {0.2f, 0.1f, 0.1f}, 1.0f);
        break;
    case Special::PunchPosition:
        tween = TweenPunch::Create(target, TweenPunch::Value::LocalPosition, {0.0f, 1.0f, 0.0f}, 1.0f);
        break;
    case Special::ShakePosition:
        tween = Tween::Create(target, 1.0f);
        tween->Add(std::make_unique<TweenShakeProperty>(Vector3{1.0f, 1.0f, 0.0f}));
        break;
    case Special::ShakeScaleAndAnglesEverySecondFrame:
        tween = Tween::Create(target, 1.0f);
        tween->Add(std::make_unique<TweenShakeProperty>(Vector3{0.5f, 0.5f, 10.0f}, both, 2, true));
        break;
    }
    Count(*tween);
    // Three frames of an eighth reach 0.375 seconds. Six more reach 1.125, just past the end,
    // where the pose must be back at the start.
    Frames(3, 0.125f);
    EXPECT_FALSE(Same(Now(), start)) << "on its way";
    Frames(6, 0.125f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Same(Now(), start));
}

INSTANTIATE_TEST_SUITE_P(Specials, TweenSpecialTest, ::testing::ValuesIn(kSpecials),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(TweenPathTest, TakesPointsAtAFractionOfItsLength)
{
    // An L: ten along x, then five up y; two thirds of the length is the corner.
    const TweenPath straight({{0, 0, 0}, {10, 0, 0}, {10, 5, 0}}, TweenPath::Shape::Straight);
    EXPECT_FLOAT_EQ(straight.length(), 15.0f);
    EXPECT_LT(Vector3::Distance(straight.PointAtLength(2.0f / 3.0f), {10, 0, 0}), 1e-4f);
    // PointAt shares its range equally between segments whatever their length: 0.75 of two
    // segments is 1.5, the middle of the second leg. By length, 0.75 would be 11.25 of 15 and so
    // (10, 1.25, 0).
    EXPECT_LT(Vector3::Distance(straight.PointAt(0.75f), {10, 2.5f, 0}), 1e-4f);

    // A symmetric arch passes through its top at half its length, and ends on its ends.
    const TweenPath curve({{0, 0, 0}, {5, 5, 0}, {10, 0, 0}}, TweenPath::Shape::CatmullRom);
    // The arc length of a cubic has in general no closed form and must be approximated, so this
    // point gets a wider tolerance than the ends.
    EXPECT_LT(Vector3::Distance(curve.PointAtLength(0.5f), {5, 5, 0}), 1e-3f);
    EXPECT_LT(Vector3::Distance(curve.PointAtLength(0.0f), {0, 0, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(curve.PointAtLength(1.0f), {10, 0, 0}), 1e-5f);
    // Each chord is sqrt(50) long, about 7.07, so the curve must be longer than about 14.14.
    EXPECT_GT(curve.length(), 2.0f * std::sqrt(50.0f)) << "a curve, not the two chords";
}

TEST(TweenPathTest, AnInnerCurveRunsThroughTheInnerPointsOnly)
{
    // The first and last point only steer the ends: five points give two segments, from
    // (1, 1) through (2, 0) to (3, 1).
    const TweenPath inner({{0, 5, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 5, 0}}, TweenPath::Shape::CatmullRomInner);
    ASSERT_TRUE(inner.valid());
    EXPECT_LT(Vector3::Distance(inner.PointAt(0.0f), {1, 1, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(inner.PointAt(0.5f), {2, 0, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(inner.PointAt(1.0f), {3, 1, 0}), 1e-5f);
    EXPECT_LT(Vector3::Distance(inner.PointAtLength(0.5f), {2, 0, 0}), 1e-3f) << "a symmetric curve";
    // With two segments 0.75 becomes 1.5: segment 1, half way along it. A plain split of 1.0 would
    // give segment 2, which does not exist, so the end is expressed as segment 1 with t = 1.
    EXPECT_EQ(inner.Locate(0.75f).segment, 1u);
    EXPECT_NEAR(inner.Locate(0.75f).t, 0.5f, 1e-6f);
    EXPECT_EQ(inner.Locate(1.0f).segment, 1u) << "the end belongs to the last segment";
    EXPECT_EQ(inner.Locate(1.0f).t, 1.0f);

    // Without its two steering ends this path has a single point and no segment. It reports itself
    // invalid and answers with zeros instead of failing.
    const TweenPath three({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, TweenPath::Shape::CatmullRomInner);
    EXPECT_FALSE(three.valid());
    EXPECT_EQ(three.PointAt(0.5f), (Vector3{0, 0, 0}));
    EXPECT_EQ(three.length(), 0.0f);
}

TEST_F(TweenTest, APathTweenMovesAlongItsPoints)
{
    auto tween = Tween::Create(target, 1.0f, {.ease = TweenEaseType::Linear});
    tween->Add(std::make_unique<TweenPathProperty>(
        TweenPath({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, TweenPath::Shape::Straight),
        TweenPathProperty::Value::LocalPosition));
    // Both legs are ten long, so half the time ends exactly on the corner.
    Run(2);
    EXPECT_LT(Vector3::Distance(target->transform()->localPosition(), {10, 0, 0}), 1e-4f);
    Run(2);
    EXPECT_LT(Vector3::Distance(target->transform()->localPosition(), {10, 10, 0}), 1e-4f);

    auto bad = Tween::Create(target, 1.0f);
    // One point makes no segment. The error is logged without a frame being run.
    bad->Add(std::make_unique<TweenPathProperty>(TweenPath({{1, 1, 1}}, TweenPath::Shape::CatmullRom),
                                                 TweenPathProperty::Value::Position));
    EXPECT_TRUE(log_.Contains(LogType::Error, "a path needs at least two points"));
}

} // namespace
