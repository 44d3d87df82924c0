/*
 * Checks the random source in two ways: exact values for fixed seeds, and statistics over many
 * draws. The exact tests pin the sequence, the ends of ranges and the calls that must not use up a
 * draw. The statistical tests count permutations, points and directions and compare them with the
 * shares that a uniform distribution gives. Seeds are fixed throughout, so a result repeats from
 * run to run.
 */
#include "engine/core/random.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>
#include <vector>

namespace Engine {
namespace {

// Seeds whose first Value() is exactly 1 and exactly 0, found by search.
constexpr int SeedFirstValueOne = 19333426;
constexpr int SeedFirstValueZero = 3054910;

TEST(RandomSource, SeedFixesTheSequenceBitForBit)
{
    RandomSource source(42);
    // Pins the raw output, so a change to the generator or to its seeding shows up here even if
    // the numbers stay just as random.
    const std::array<std::uint32_t, 4> expected = {0x69e85a2a, 0xf843fad0, 0x0105185f, 0x8a1f1ea6};
    for (const std::uint32_t value : expected)
        EXPECT_EQ(source.NextUInt32(), value);

    // A new source starts again at the first of the values above, and each call takes one of them
    // as a fraction of 2^32. The first is about 0.4137, the second about 0.9698, which gives 96 in
    // 0..100, and the third about 0.00398, which gives -5 + 0.0398.
    RandomSource seeded(42);
    EXPECT_EQ(seeded.Value(), 0.413701683f);
    EXPECT_EQ(seeded.Range(0, 100), 96);
    EXPECT_EQ(seeded.Range(-5.0f, 5.0f), -4.96016026f);

    // Reseeding the shared source restarts the same sequence.
    Random::InitState(42);
    RandomSource reference(42);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(Random::Range(-1000, 1000), reference.Range(-1000, 1000));
}

TEST(RandomSource, IntRangeStaysBelowItsExclusiveMax)
{
    struct Case {
        int min, max;
    };
    // Besides small ranges, the cases cover the full int span, whose width does not fit an int,
    // and ranges lying against either limit.
    const Case cases[] = {{0, 1}, {-3, 3}, {0, 7}, {INT_MIN, INT_MAX}, {INT_MAX - 2, INT_MAX}, {INT_MIN, INT_MIN + 2}};
    RandomSource source(7);
    for (const Case& c : cases) {
        int lowest = INT_MAX, highest = INT_MIN;
        for (int i = 0; i < 20000; ++i) {
            const int value = source.Range(c.min, c.max);
            ASSERT_GE(value, c.min) << c.min << ".." << c.max;
            ASSERT_LT(value, c.max) << c.min << ".." << c.max;
            lowest = std::min(lowest, value);
            highest = std::max(highest, value);
        }
        // The width is computed in long long because INT_MAX - INT_MIN would overflow int. Wide
        // ranges are left out, as 20000 draws need not hit their ends.
        if (static_cast<long long>(c.max) - c.min <= 8) { // small ranges reach both ends
            EXPECT_EQ(lowest, c.min);
            EXPECT_EQ(highest, c.max - 1);
        }
    }
}

TEST(RandomSource, EmptyOrReversedIntRangeGivesMinWithoutDrawing)
{
    // Two sources with the same seed stay in step only if neither Range call takes a draw, which
    // the comparison of the next raw values shows.
    RandomSource source(3), untouched(3);
    EXPECT_EQ(source.Range(5, 5), 5);
    EXPECT_EQ(source.Range(7, 2), 7);
    EXPECT_EQ(source.NextUInt32(), untouched.NextUInt32());
}

TEST(RandomSource, FloatRangeIncludesBothEndsInEitherOrder)
{
    // First confirms that the two seeds really begin with 1 and 0, because the expectations below
    // rest on it. A new source is made per call, so each Range sees that first value.
    EXPECT_EQ(RandomSource(SeedFirstValueOne).Value(), 1.0f);
    EXPECT_EQ(RandomSource(SeedFirstValueZero).Value(), 0.0f);

    EXPECT_EQ(RandomSource(SeedFirstValueOne).Range(0.1f, 0.3f), 0.3f);
    EXPECT_EQ(RandomSource(SeedFirstValueZero).Range(0.1f, 0.3f), 0.1f);
    // Reversed bounds: the draw still lies between them, ends included.
    EXPECT_EQ(RandomSource(SeedFirstValueOne).Range(3.0f, -2.0f), -2.0f);
    // A draw of 0 gives the first argument and a draw of 1 the second, even when the first is the
    // larger.
    EXPECT_EQ(RandomSource(SeedFirstValueZero).Range(3.0f, -2.0f), 3.0f);

    RandomSource source(11);
    for (int i = 0; i < 20000; ++i) {
        const float wide = source.Range(-FLT_MAX, FLT_MAX); // a width that overflows float
        ASSERT_TRUE(std::isfinite(wide));
        const float reversed = source.Range(1.0f, -1.0f);
        ASSERT_GE(reversed, -1.0f);
        ASSERT_LE(reversed, 1.0f);
    }
}

TEST(RandomSource, ShuffleDrawsEveryPermutationAlike)
{
    RandomSource source(2024);
    std::map<std::array<int, 3>, int> seen;
    // Three items have six permutations, so each is expected 10000 times, with a tolerance of 500,
    // or 5 percent.
    constexpr int rounds = 60000;
    for (int i = 0; i < rounds; ++i) {
        std::array<int, 3> items = {0, 1, 2};
        source.Shuffle(items);
        ++seen[items];
    }
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [permutation, count] : seen)
        EXPECT_NEAR(count, rounds / 6, rounds / 6 / 20) << permutation[0] << permutation[1] << permutation[2];

    std::vector<int> many(100);
    std::iota(many.begin(), many.end(), 0);
    std::vector<int> shuffled = many;
    source.Shuffle(shuffled);
    // One of 100! orders would fail this check, and the fixed seed makes the outcome repeatable.
    EXPECT_NE(shuffled, many);
    EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), many.begin()));

    // With nothing to swap, Shuffle must leave an empty list and a single item as they are.
    std::vector<int> none, one = {9};
    source.Shuffle(none);
    source.Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{9});
}

TEST(RandomSource, PointsAndRotationsAreUniformWhereTheyShouldBe)
{
    // Uniform by area: a quarter of the points of the unit disc lie within radius 1/2;
    // uniform by volume: an eighth of the ball's.
    RandomSource source(5);
    constexpr int draws = 40000;
    int innerDisc = 0, innerBall = 0;
    Vector3 directionSum;
    for (int i = 0; i < draws; ++i) {
        const Vector2 p = source.InsideUnitCircle();
        ASSERT_LE(p.SqrMagnitude(), 1.0f);
        // Compares squared lengths, so 0.25 stands for a radius of 1/2.
        innerDisc += p.SqrMagnitude() <= 0.25f;
        const Vector3 q = source.InsideUnitSphere();
        ASSERT_LE(q.SqrMagnitude(), 1.0f);
        innerBall += q.SqrMagnitude() <= 0.25f;
        const Vector3 d = source.OnUnitSphere();
        ASSERT_NEAR(d.Magnitude(), 1.0f, 1e-6f);
        directionSum += d;
        for (const Quaternion& r : {source.Rotation(), source.RotationUniform()})
            ASSERT_NEAR(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w, 1.0f, 1e-5f);
    }
    EXPECT_NEAR(innerDisc / double(draws), 0.25, 0.01);
    EXPECT_NEAR(innerBall / double(draws), 0.125, 0.01);
    // Uniform directions cancel out, so their mean is close to zero. For 40000 unit vectors its
    // length is typically around 1/200, well below the bound.
    EXPECT_LT(directionSum.Magnitude() / draws, 0.02f);

    // A uniform rotation turns the forward axis into a uniform direction: its z is
    // uniform in [-1, 1], so a quarter of them lie above 0.5.
    int nearForward = 0;
    for (int i = 0; i < draws; ++i)
        nearForward += (source.RotationUniform() * Vector3::forward).z > 0.5f;
    EXPECT_NEAR(nearForward / double(draws), 0.25, 0.01);
}

} // namespace
} // namespace Engine
