/*
 * Checks the list helpers for shuffling, random picks, searches by predicate and containment. The
 * random tests seed the shared Engine::Random before drawing, so their results repeat from run to
 * run.
 */
#include "engine/core/random.h"
#include "foundation/extensions/list_extension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Qor::Extensions::ListExtension;

TEST(ListExtensionTest, ShuffleIsUniformOverAllOrders)
{
    // With a fixed seed the statistic is the same on each run, so the test cannot fail now and
    // then by chance.
    Engine::Random::InitState(20240611);
    constexpr int Rounds = 60'000;
    std::map<std::vector<int>, int> seen;
    for (int i = 0; i < Rounds; ++i) {
        std::vector<int> list = {1, 2, 3};
        ListExtension::Shuffle(list);
        ++seen[list];
    }
    // An order that never came up has no entry in the map, and its term would be missing from the
    // sum below, so all six must be present first.
    ASSERT_EQ(seen.size(), 6u);
    // Chi-square over the 6 orders with 5 degrees of freedom: 20.5 is the 0.1% critical
    // value. A biased shuffle (swapping with any index, or sorting by random keys) fails.
    const double expected = Rounds / 6.0;
    // Each order is expected 10,000 times; a count of 10,100, for example, adds 100 * 100 / 10,000
    // = 1.
    double chiSquare = 0;
    for (const auto& [order, count] : seen)
        chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 20.5);
}

TEST(ListExtensionTest, ShuffleKeepsTheElementsAndRepeatsUnderASeed)
{
    // Seeding inside the lambda makes each call start from the same random state.
    auto shuffled = [](int seed) {
        Engine::Random::InitState(seed);
        std::vector<std::string> list = {"a", "b", "c", "d", "e", "f", "g", "h"};
        ListExtension::Shuffle(list);
        return list;
    };
    std::vector<std::string> once = shuffled(7);
    EXPECT_EQ(once, shuffled(7));
    // Sorting undoes the shuffle, so a lost or doubled element would show.
    std::sort(once.begin(), once.end());
    EXPECT_EQ(once, (std::vector<std::string>{"a", "b", "c", "d", "e", "f", "g", "h"}));

    std::vector<int> empty;
    ListExtension::Shuffle(empty);
    std::vector<int> single = {4};
    ListExtension::Shuffle(single);
    EXPECT_EQ(single, std::vector<int>{4});
}

TEST(ListExtensionTest, RandomElementDrawsEveryIndex)
{
    Engine::Random::InitState(3);
    const std::vector<int> list = {10, 20, 30};
    std::map<int, int> seen;
    // With 300 draws over three elements, chance alone practically never leaves one out.
    for (int i = 0; i < 300; ++i)
        ++seen[ListExtension::RandomElement(list)];
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_THROW(ListExtension::RandomElement(std::vector<int>{}), std::out_of_range);
}

TEST(ListExtensionTest, FindsFromEitherEnd)
{
    const std::vector<int> list = {1, 4, 6, 7};
    auto even = [](int v) { return v % 2 == 0; };
    EXPECT_EQ(ListExtension::FindFirstOrDefault(list, even), 4);
    EXPECT_EQ(ListExtension::FindLastOrDefault(list, even), 6);
    // Without a match the result is the element type's default, here 0, which looks the same as a
    // found 0.
    EXPECT_EQ(ListExtension::FindFirstOrDefault(list, [](int v) { return v > 10; }), 0);

    // The predicate is handed null elements too and has to guard against them.
    const std::vector<const char*> names = {"a", nullptr};
    EXPECT_EQ(ListExtension::FindLastOrDefault(names, [](const char* n) { return n && *n == 'z'; }), nullptr);
}

TEST(ListExtensionTest, ContainsAll)
{
    const std::vector<int> list = {1, 2, 3};
    EXPECT_TRUE(ListExtension::ContainsAll(list, {}));
    // Repeats in the wanted values do not ask for repeats in the list: one 1 satisfies both.
    EXPECT_TRUE(ListExtension::ContainsAll(list, {3, 1, 1}));
    EXPECT_FALSE(ListExtension::ContainsAll(list, {1, 4}));
    EXPECT_FALSE(ListExtension::ContainsAll(std::vector<int>{}, {1}));
}

} // namespace
