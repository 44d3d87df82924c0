#include "engine/ui/widgets/widget_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using Engine::Widgets::StableSort;

namespace WidgetSortTests {

struct Item {
    int key = 0;
    char tag = ' ';
    friend bool operator==(const Item&, const Item&) = default;
};

std::string Tags(const std::vector<Item>& items)
{
    std::string tags;
    for (const Item& item : items)
        tags += item.tag;
    return tags;
}

// Duplicated keys, so that stability shows.
std::vector<Item> Sample() { return {{3, 'a'}, {1, 'b'}, {2, 'c'}, {1, 'd'}, {3, 'e'}, {0, 'f'}, {2, 'g'}}; }

TEST(WidgetSortTest, OrdersByKeyAndKeepsTheOrderOfEqualItems)
{
    std::vector<Item> items = Sample();
    StableSort(items, [](const Item& a, const Item& b) { return a.key - b.key; });
    EXPECT_EQ(Tags(items), "fbdcgae");
}

// Comparisons that the screens write and that are no strict weak order. Whatever they answer,
// the sort ends and hands back every element exactly once.
struct Unordered {
    const char* name;
    std::function<int(const Item&, const Item&)> compare;
    const char* expected; // the exact order where one follows from the answers, else empty
};

class WidgetSortUnorderedTest : public ::testing::TestWithParam<Unordered> {};

TEST_P(WidgetSortUnorderedTest, KeepsEveryElement)
{
    std::vector<Item> items = Sample();
    StableSort(items, GetParam().compare);
    std::vector<Item> before = Sample();
    auto byTag = [](const Item& a, const Item& b) { return a.tag < b.tag; };
    std::vector<Item> after = items;
    std::sort(before.begin(), before.end(), byTag);
    std::sort(after.begin(), after.end(), byTag);
    EXPECT_EQ(after, before);
    if (*GetParam().expected) {
        EXPECT_EQ(Tags(items), GetParam().expected);
    }
}

int flip = 0;

INSTANTIATE_TEST_SUITE_P(
    Comparisons, WidgetSortUnorderedTest,
    ::testing::Values(
        // "Before" both ways, an element against itself included.
        Unordered{"BeforeBothWays", [](const Item&, const Item&) { return -1; }, ""},
        // "After" both ways: nothing is ever strictly before, so nothing moves.
        Unordered{"AfterBothWays", [](const Item&, const Item&) { return 1; }, "abcdefg"},
        // Unknown pairs answer "equal".
        Unordered{"AlwaysEqual", [](const Item&, const Item&) { return 0; }, "abcdefg"},
        // A new answer on every call.
        Unordered{"Alternating", [](const Item&, const Item&) { return (flip++ % 2) ? 1 : -1; }, ""},
        // A cycle: 0 before 1 before 2 before 3 before 0.
        Unordered{"Cyclic", [](const Item& a, const Item& b) { return ((b.key - a.key + 4) % 4 == 1) ? -1 : 1; },
                  ""}),
    [](const ::testing::TestParamInfo<Unordered>& param) { return param.param.name; });

TEST(WidgetSortTest, LeavesEmptyAndSingleListsAlone)
{
    std::vector<Item> none;
    StableSort(none, [](const Item&, const Item&) { return -1; });
    EXPECT_TRUE(none.empty());
    std::vector<Item> one{{5, 'x'}};
    StableSort(one, [](const Item&, const Item&) { return -1; });
    EXPECT_EQ(Tags(one), "x");
}

} // namespace WidgetSortTests
