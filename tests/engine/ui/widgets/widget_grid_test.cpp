/*
 * Checks how a grid assigns its container's children to cells: in which order, along which
 * direction, with how many per line, and when. Most tests add children, set the grid's fields and
 * call Reposition() directly, while the last one lets stepped frames do the layout at start and on
 * request. The results are read from the children's positions, listed in child order, where x
 * grows to the right and each further row lies lower in y.
 */
#include "widget_layout_fixture.h"

#include "engine/ui/widgets/widget_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace Engine;
using Engine::Widgets::WidgetGrid;
using Engine::Widgets::WidgetSorting;
using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

namespace WidgetLayoutTests {

class WidgetGridTest : public WidgetLayoutTest {
protected:
    // Initialised from container_, which works because the base class is fully constructed before
    // this member.
    WidgetGrid* grid_ = container_->AddComponent<WidgetGrid>();

    void SetUp() override
    {
        // The cell sizes differ so that a swap of x and y shows up. With two per line, the third
        // child starts a new line at (0, -20).
        grid_->cellWidth = 10.0f;
        grid_->cellHeight = 20.0f;
        grid_->maxPerLine = 2;
    }

    // Three children whose names, x and y each give another order than their child order.
    void AddTrio()
    {
        // By name the order is Amy, Bob, Cat; by rising x it is Cat, Amy, Bob; by falling y it is
        // Cat, Bob, Amy.
        AddChild("Bob", Vector3(5.0f, 0.0f, 0.0f));
        AddChild("Cat", Vector3(-3.0f, 9.0f, 0.0f));
        AddChild("Amy", Vector3(1.0f, -4.0f, 0.0f));
    }

    // The names in layout order: cell by cell along the first line, then the next.
    std::string CellOrder() const
    {
        // The first three cells for two per line. A child that is in none of them is missing from
        // the result, so a misplaced one makes the comparison fail.
        const Vector2 cells[] = {{0.0f, 0.0f}, {10.0f, 0.0f}, {0.0f, -20.0f}};
        std::string order;
        for (const Vector2& cell : cells)
            for (const auto& [name, at] : Placed())
                if (at == cell)
                    order += name + " ";
        return order;
    }
};

struct SortCase {
    const char* name;
    WidgetSorting sorting;
    // Whether a comparison is set, which is independent of the mode. This allows a comparison that
    // must be ignored as well as a custom mode that has none.
    bool withComparison;
    const char* order;
};

class WidgetGridSortTest : public WidgetGridTest, public ::testing::WithParamInterface<SortCase> {};

TEST_P(WidgetGridSortTest, FillsTheCellsInSortedOrder)
{
    AddTrio();
    grid_->sorting = GetParam().sorting;
    if (GetParam().withComparison) // right to left
        grid_->SetCustomSort([](Transform* a, Transform* b) {
            // Gives -1 when a lies further right, 1 when b does and 0 when they are level. For the
            // trio, x = 5, 1, -3 yields Bob, Amy, Cat.
            return b->localPosition().x < a->localPosition().x ? -1 : (a->localPosition().x < b->localPosition().x);
        });
    grid_->Reposition();
    EXPECT_EQ(CellOrder(), GetParam().order);
}

// None and the unknown value 9 keep the child order even though a comparison is set, and Custom
// without a comparison does the same.
INSTANTIATE_TEST_SUITE_P(Modes, WidgetGridSortTest,
                         ::testing::Values(SortCase{"None", WidgetSorting::None, true, "Bob Cat Amy "},
                                           SortCase{"Alphabetic", WidgetSorting::Alphabetic, false, "Amy Bob Cat "},
                                           SortCase{"Horizontal", WidgetSorting::Horizontal, false, "Cat Amy Bob "},
                                           SortCase{"Vertical", WidgetSorting::Vertical, false, "Cat Bob Amy "},
                                           SortCase{"Custom", WidgetSorting::Custom, true, "Bob Amy Cat "},
                                           SortCase{"CustomWithoutComparison", WidgetSorting::Custom, false,
                                                    "Bob Cat Amy "},
                                           SortCase{"Unknown", static_cast<WidgetSorting>(9), true,
                                                    "Bob Cat Amy "}),
                         [](const ::testing::TestParamInfo<SortCase>& param) { return param.param.name; });

// A comparison that puts each of two children before the other defines no order, and handing it to
// std::sort would be undefined behaviour. The test therefore leaves the order open and asks that
// five children fill five different cells, the last one alone on the third line.
TEST_F(WidgetGridTest, AComparisonAnsweringBeforeBothWaysStillGivesEveryChildItsOwnCell)
{
    AddTrio();
    AddChild("Dan");
    AddChild("Eve");
    grid_->sorting = WidgetSorting::Custom;
    grid_->SetCustomSort([](Transform*, Transform*) { return -1; });
    grid_->Reposition();
    std::vector<Vector2> cells;
    for (const auto& [name, at] : Placed())
        cells.push_back(at);
    EXPECT_THAT(cells, UnorderedElementsAre(Vector2(0.0f, 0.0f), Vector2(10.0f, 0.0f), Vector2(0.0f, -20.0f),
                                            Vector2(10.0f, -20.0f), Vector2(0.0f, -40.0f)));
}

struct LineCase {
    const char* name;
    WidgetGrid::Arrangement arrangement;
    int maxPerLine;
    // Expected cells of A, B and C, in that order.
    Vector2 first, second, third;
};

class WidgetGridLineTest : public WidgetGridTest, public ::testing::WithParamInterface<LineCase> {};

// The children stay unsorted, so the cells follow the child order and show the arrangement alone.
TEST_P(WidgetGridLineTest, PlacesCellsAlongLinesOfTheGivenLength)
{
    AddChild("A");
    AddChild("B");
    AddChild("C");
    grid_->arrangement = GetParam().arrangement;
    grid_->maxPerLine = GetParam().maxPerLine;
    grid_->Reposition();
    EXPECT_THAT(Placed(), ElementsAre(Pair("A", GetParam().first), Pair("B", GetParam().second),
                                      Pair("C", GetParam().third)));
}

// Horizontal fills a row before moving down, Vertical fills a column before moving right, so the
// second and third cells trade places between the first two cases. A limit of 0 means a single
// line without end.
INSTANTIATE_TEST_SUITE_P(
    Lines, WidgetGridLineTest,
    ::testing::Values(LineCase{"RowsOfTwo", WidgetGrid::Arrangement::Horizontal, 2, {0, 0}, {10, 0}, {0, -20}},
                      LineCase{"ColumnsOfTwo", WidgetGrid::Arrangement::Vertical, 2, {0, 0}, {0, -20}, {10, 0}},
                      LineCase{"OneRow", WidgetGrid::Arrangement::Horizontal, 0, {0, 0}, {10, 0}, {20, 0}},
                      LineCase{"OneColumn", WidgetGrid::Arrangement::Vertical, 0, {0, 0}, {0, -20}, {0, -40}},
                      // A bad setting is logged and reads as one line.
                      LineCase{"Negative", WidgetGrid::Arrangement::Horizontal, -3, {0, 0}, {10, 0}, {20, 0}}),
    [](const ::testing::TestParamInfo<LineCase>& param) { return param.param.name; });

// The layout replaces x and y but keeps z: (4, 4, 7) becomes (0, 0, 7).
TEST_F(WidgetGridTest, KeepsEachChildsDepth)
{
    AddChild("A", Vector3(4.0f, 4.0f, 7.0f));
    grid_->Reposition();
    EXPECT_EQ(container_->transform()->GetChild(0)->localPosition(), Vector3(0.0f, 0.0f, 7.0f));
}

// An inactive child keeps its place; whether it takes a cell depends on hideInactive.
TEST_F(WidgetGridTest, HideInactiveLeavesInactiveChildrenOutOfTheCells)
{
    struct Case {
        bool hideInactive;
        Vector2 third;
    };
    // If the inactive child is left out, C follows A at (10, 0). If it counts, it takes that cell
    // and C wraps to (0, -20).
    for (const Case& c : {Case{true, {10.0f, 0.0f}}, Case{false, {0.0f, -20.0f}}}) {
        SCOPED_TRACE(c.hideInactive);
        // Empties the container for the next case. The loop ends because each immediate
        // destruction lowers the child count at once; a deferred one would leave it unchanged.
        while (container_->transform()->childCount() > 0)
            SceneObject::DestroyImmediate(container_->transform()->GetChild(0)->sceneObject());
        AddChild("A");
        AddChild("Off", Vector3(50.0f, 50.0f, 0.0f))->sceneObject()->SetActive(false);
        AddChild("C");
        grid_->hideInactive = c.hideInactive;
        grid_->Reposition();
        // When left out, the inactive child stays at the position it was given, (50, 50).
        const Vector2 off = c.hideInactive ? Vector2(50.0f, 50.0f) : Vector2(10.0f, 0.0f);
        EXPECT_THAT(Placed(), ElementsAre(Pair("A", Vector2(0.0f, 0.0f)), Pair("Off", off), Pair("C", c.third)));
    }
}

// The first step lays out A without being asked. Later changes wait for the flag, and the update
// that serves it also clears it.
TEST_F(WidgetGridTest, LaysOutAtStartAndAgainAtTheUpdateAfterARequest)
{
    AddChild("A", Vector3(3.0f, 3.0f, 0.0f));
    Step();
    EXPECT_THAT(Placed(), ElementsAre(Pair("A", Vector2(0.0f, 0.0f))));

    AddChild("B", Vector3(3.0f, 3.0f, 0.0f));
    grid_->repositionNow = true;
    // Setting the flag moves nothing by itself, so B is still where it was added.
    EXPECT_THAT(Placed(), ElementsAre(Pair("A", Vector2(0.0f, 0.0f)), Pair("B", Vector2(3.0f, 3.0f))));
    Step();
    EXPECT_THAT(Placed(), ElementsAre(Pair("A", Vector2(0.0f, 0.0f)), Pair("B", Vector2(10.0f, 0.0f))));
    EXPECT_FALSE(grid_->repositionNow);

    // Without a request the next updates leave a moved child alone.
    container_->transform()->GetChild(1)->SetLocalPosition(Vector3(3.0f, 3.0f, 0.0f));
    // The flag is clear by now, so B stays at (3, 3) instead of returning to its cell at (10, 0).
    Step();
    EXPECT_THAT(Placed(), ElementsAre(Pair("A", Vector2(0.0f, 0.0f)), Pair("B", Vector2(3.0f, 3.0f))));
}

} // namespace WidgetLayoutTests
