/*
 * Tests picking by weight: a fraction r of the total weight is turned into a threshold, and the
 * list is walked until the running sum reaches it. The total, maxDistance, has to follow each
 * removal, because the next threshold is computed from it. Loot items are stored by value and Toy
 * items by pointer, and the pointer lists come from a pool that reuses its objects.
 */
#include "engine/core/random.h"
#include "foundation/math/weighted_random_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Qor::General::IHasRandomWeight;
using Qor::General::WeightedRandomList;

// Has a RandomWeight method without deriving from IHasRandomWeight, which shows that the list also
// accepts such types. The equality operator lets removed items be compared whole.
struct Loot {
    std::string name;
    float weight = 0.0f;
    float RandomWeight() const { return weight; }
    friend bool operator==(const Loot&, const Loot&) = default;
};

class Toy : public IHasRandomWeight {
public:
    explicit Toy(float weight) : weight_(weight) {}
    float RandomWeight() const override { return weight_; }

private:
    float weight_;
};

TEST(WeightedRandomListTest, PicksTheFirstItemWhoseRunningSumReachesTheThreshold)
{
    const WeightedRandomList<Loot> list{{"a", 1}, {"b", 3}};
    EXPECT_FLOAT_EQ(list.maxDistance, 4.0f);
    struct Case {
        float r;
        int index;
    };
    // The total is 4, so 0.25 gives the threshold 1, which "a" just reaches, and 0.26 gives 1.04,
    // which needs "b". At 1.01 the threshold 4.04 lies beyond the total, and no sum compares as
    // reaching NaN, so both give -1.
    const Case cases[] = {
        {0.0f, 0}, {0.25f, 0}, {0.26f, 1}, {1.0f, 1}, {1.01f, -1}, {std::nanf(""), -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.GetIndex(c.r), c.index) << c.r;
        const auto item = list.GetItem(c.r);
        EXPECT_EQ(item.has_value(), c.index >= 0) << c.r;
    }
    EXPECT_EQ(list.GetItem(0.26f)->name, "b");
}

TEST(WeightedRandomListTest, TiesAndZeroWeightsFallToTheEarlierItem)
{
    const WeightedRandomList<Loot> even{{"a", 1}, {"b", 1}};
    EXPECT_EQ(even.GetIndex(0.5f), 0);
    const WeightedRandomList<Loot> zeroFirst{{"none", 0}, {"b", 2}};
    // A threshold of 0 is already reached by a running sum of 0, so an item without weight can be
    // picked at exactly r = 0.
    EXPECT_EQ(zeroFirst.GetIndex(0.0f), 0);
    EXPECT_EQ(zeroFirst.GetIndex(0.01f), 1);
    EXPECT_EQ(WeightedRandomList<Loot>().GetIndex(0.5f), -1);
}

TEST(WeightedRandomListTest, GetAndRemoveItemKeepsTheTotal)
{
    WeightedRandomList<Loot> list{{"a", 1}, {"b", 3}};
    // The threshold 4 selects "b", and its weight 3 must leave the total: 4 - 3 = 1.
    EXPECT_EQ(list.GetAndRemoveItem(1.0f), (Loot{"b", 3}));
    EXPECT_FLOAT_EQ(list.maxDistance, 1.0f);
    EXPECT_EQ(list.GetAndRemoveItem(0.5f), (Loot{"a", 1}));
    EXPECT_TRUE(list.empty());
    EXPECT_FLOAT_EQ(list.maxDistance, 0.0f);
    EXPECT_EQ(list.GetIndex(0.5f), -1);
    EXPECT_FALSE(list.GetAndRemoveItem(0.5f).has_value());
}

TEST(WeightedRandomListTest, RandomPicksFollowTheWeights)
{
    Engine::Random::InitState(99);
    const WeightedRandomList<Loot> list{{"rare", 1}, {"common", 9}};
    std::map<std::string, int> seen;
    for (int i = 0; i < 10'000; ++i)
        ++seen[list.GetRandomItem()->name];
    // For 10,000 draws at one in ten the standard deviation is 30, so 120 allows four of them.
    EXPECT_NEAR(seen["rare"], 1000, 120);
    EXPECT_NEAR(seen["common"], 9000, 120);
}

TEST(WeightedRandomListTest, PooledListsComeBackEmpty)
{
    Toy ball(2), mouse(6);
    const std::vector<Toy*> toys = {&ball, &mouse};
    const WeightedRandomList<Toy*>* first = nullptr;
    {
        // The inner scope ends the handle's life, which returns the list to the pool before the
        // next Get.
        auto list = WeightedRandomList<Toy*>::Get(toys);
        first = list.get();
        EXPECT_FLOAT_EQ(list->maxDistance, 8.0f);
        // The threshold is 4: the first toy's sum of 2 falls short, the second brings it to 8.
        EXPECT_EQ(*list->GetItem(0.5f), toys[1]);
    }
    auto again = WeightedRandomList<Toy*>::Get(std::vector<Toy*>{});
    // The same address proves reuse, so the checks after it show that the old items and total are
    // gone.
    EXPECT_EQ(again.get(), first);
    EXPECT_TRUE(again->empty());
    EXPECT_FLOAT_EQ(again->maxDistance, 0.0f);
}

} // namespace
