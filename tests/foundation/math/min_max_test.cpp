/*
 * Tests the int and float ranges: random draws, containment, interpolation, arithmetic and loading
 * from JSON. Draws go through the engine's shared random generator, which is seeded first so that
 * each run sees the same sequence. The int range needs the closer look, because its results are
 * truncated and its bounds can reach the limits of int.
 */
#include "engine/core/random.h"
#include "engine/reflection/json_fields.h"
#include "foundation/math/min_max.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

using Qor::General::MinMaxFloat;
using Qor::General::MinMaxInt;

TEST(MinMaxTest, IntRandomRangeHonoursInclusiveness)
{
    Engine::Random::InitState(11);
    std::set<int> exclusive, inclusive;
    for (int i = 0; i < 200; ++i) {
        exclusive.insert(MinMaxInt(1, 3).RandomRange(false));
        inclusive.insert(MinMaxInt(1, 3).RandomRange(true));
    }
    EXPECT_EQ(exclusive, (std::set<int>{1, 2}));
    EXPECT_EQ(inclusive, (std::set<int>{1, 2, 3}));
    // With no room between the ends, or with the ends reversed as in the next check, the minimum
    // comes back.
    EXPECT_EQ(MinMaxInt(5, 5).RandomRange(false), 5);
    EXPECT_EQ(MinMaxInt(5, 2).RandomRange(true), 5);
    // The top of the int range is reachable without overflowing the bound.
    EXPECT_EQ(MinMaxInt(INT_MAX, INT_MAX).RandomRange(true), INT_MAX);
    // Drawing up to and including INT_MAX rules out a plain max + 1 as the exclusive bound, since
    // that would overflow.
    std::set<int> top;
    for (int i = 0; i < 100; ++i)
        top.insert(MinMaxInt(INT_MAX - 1, INT_MAX).RandomRange(true));
    EXPECT_EQ(top, (std::set<int>{INT_MAX - 1, INT_MAX}));
}

TEST(MinMaxTest, FloatRandomRangeStaysWithinBothEnds)
{
    Engine::Random::InitState(5);
    for (int i = 0; i < 1000; ++i) {
        const float value = MinMaxFloat(2.0f, 5.0f).RandomRange();
        EXPECT_GE(value, 2.0f);
        EXPECT_LE(value, 5.0f);
    }
}

TEST(MinMaxTest, InsideRange)
{
    // The flag works the other way round from RandomRange: true here leaves the end points out.
    EXPECT_FALSE(MinMaxInt(1, 3).InsideRange(3, true));
    EXPECT_TRUE(MinMaxInt(1, 3).InsideRange(3, false));
    EXPECT_TRUE(MinMaxInt(1, 3).InsideRange(2, true));
    EXPECT_FALSE(MinMaxFloat(1, 3).InsideRange(1.0f, true));
    EXPECT_TRUE(MinMaxFloat(1, 3).InsideRange(1.0f, false));
    EXPECT_FALSE(MinMaxFloat(1, 3).InsideRange(3.5f, false));
}

TEST(MinMaxTest, LerpClampAndScale)
{
    const MinMaxFloat range(2.0f, 6.0f);
    EXPECT_FLOAT_EQ(range.Lerp(0.25f), 3.0f);
    EXPECT_FLOAT_EQ(range.Lerp(2.0f), 6.0f);
    EXPECT_FLOAT_EQ(range.Lerp(-1.0f), 2.0f);
    EXPECT_FLOAT_EQ(range.Clamp(7.0f), 6.0f);
    EXPECT_FLOAT_EQ(range.Clamp(1.0f), 2.0f);
    EXPECT_EQ(range.Scale(0.5f), MinMaxFloat(1.0f, 3.0f));
    // Scaling gives 1.5 and -1.5, and both are cut towards zero; rounding down would turn the
    // second into -2.
    EXPECT_EQ(MinMaxInt(3, -3).Scale(0.5f), MinMaxInt(1, -1));
}

TEST(MinMaxTest, ShiftsTruncateAndWrap)
{
    EXPECT_EQ(MinMaxInt(1, 3) + 0.5f, MinMaxInt(1, 3));
    // The shift is applied before truncation: 1 - 0.5 = 0.5 becomes 0 and 3 - 0.5 = 2.5 becomes 2.
    EXPECT_EQ(MinMaxInt(1, 3) - 0.5f, MinMaxInt(0, 2));
    EXPECT_EQ(MinMaxInt(1, 3) + 2, MinMaxInt(3, 5));
    // An int shift wraps around past INT_MAX, while the float shift on the next line stops at
    // INT_MAX.
    EXPECT_EQ(MinMaxInt(1, INT_MAX) + 1, MinMaxInt(2, INT_MIN));
    EXPECT_EQ(MinMaxInt(0, 1) + 1e20f, MinMaxInt(INT_MAX, INT_MAX));
    EXPECT_EQ(MinMaxFloat(1, 3) + 2, MinMaxFloat(3, 5));
    EXPECT_EQ(MinMaxFloat(1, 3) - 0.5f, MinMaxFloat(0.5f, 2.5f));
}

TEST(MinMaxTest, RangesAreReadFromAuthoredContent)
{
    MinMaxFloat delay;
    EXPECT_TRUE(Engine::Reflection::ReadFields(delay, nlohmann::json{{"min", 2}, {"max", 5.5}}, {}));
    EXPECT_EQ(delay, MinMaxFloat(2.0f, 5.5f));
    MinMaxInt count;
    EXPECT_TRUE(Engine::Reflection::ReadFields(count, nlohmann::json{{"min", -1}, {"max", 3}}, {}));
    EXPECT_EQ(count, MinMaxInt(-1, 3));
}

} // namespace
