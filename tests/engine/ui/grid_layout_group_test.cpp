/*
 * Checks where a grid layout puts its children for different constraints, start corners, start
 * axes and alignments. The table test builds a fresh parent with five children for each case, sets
 * up the grid, runs one step so that the layout is applied, and compares each child's rectangle
 * with one worked out from its expected cell. The remaining tests cover a grid that chooses its
 * own column count, cells without width and a constraint count that is too small.
 */
#include "layout_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/ui/grid_layout_group.h"

#include <array>

using namespace Engine;
using UiTest::Near;
using UiTest::PlacedInParent;

namespace {

using Grid = GridLayoutGroup;

// Five children of 30 x 20 with spacing (10, 5) in a 200 x 100 grid padded by 5 on the left and
// the top: cell (column, row) lies at (origin.x + 40 column, origin.y + 25 row).
struct GridCase {
    // Shown in the failure trace, as all cases run inside a single test.
    const char* name;
    Grid::Constraint constraint;
    int count;
    Grid::Axis startAxis;
    Grid::Corner startCorner;
    TextAnchor alignment;
    // The upper left corner of the whole block of cells, measured from the parent's upper left
    // corner with y running down.
    Vector2 origin;
    // Columns count from the left and rows from the top, whatever the start corner. From the lower
    // right with two rows filled by columns, child 0 is in (2, 1), child 1 above it in (2, 0), and
    // child 4 in (0, 1), which leaves (0, 0) empty.
    std::array<std::array<int, 2>, 5> cells; // per child: column, row
};

// In the last case the block is 3 * 30 + 2 * 10 = 110 wide and 2 * 20 + 5 = 45 high. With no
// padding on the right or the bottom, its origin is (200 - 110, 100 - 45) = (90, 55).
const GridCase kGrids[] = {
    {"three columns, by rows, from the upper left", Grid::Constraint::FixedColumnCount, 3, Grid::Axis::Horizontal,
     Grid::Corner::UpperLeft, TextAnchor::UpperLeft, {5, 5}, {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}}},
    {"three columns, from the upper right", Grid::Constraint::FixedColumnCount, 3, Grid::Axis::Horizontal,
     Grid::Corner::UpperRight, TextAnchor::UpperLeft, {5, 5}, {{{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}}},
    {"three columns, from the lower left", Grid::Constraint::FixedColumnCount, 3, Grid::Axis::Horizontal,
     Grid::Corner::LowerLeft, TextAnchor::UpperLeft, {5, 5}, {{{0, 1}, {1, 1}, {2, 1}, {0, 0}, {1, 0}}}},
    {"three columns, from the lower right", Grid::Constraint::FixedColumnCount, 3, Grid::Axis::Horizontal,
     Grid::Corner::LowerRight, TextAnchor::UpperLeft, {5, 5}, {{{2, 1}, {1, 1}, {0, 1}, {2, 0}, {1, 0}}}},
    {"two rows, by columns, from the upper left", Grid::Constraint::FixedRowCount, 2, Grid::Axis::Vertical,
     Grid::Corner::UpperLeft, TextAnchor::UpperLeft, {5, 5}, {{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}}},
    {"two rows, by columns, from the lower right", Grid::Constraint::FixedRowCount, 2, Grid::Axis::Vertical,
     Grid::Corner::LowerRight, TextAnchor::UpperLeft, {5, 5}, {{{2, 1}, {2, 0}, {1, 1}, {1, 0}, {0, 1}}}},
    {"two rows, by rows, from the upper right", Grid::Constraint::FixedRowCount, 2, Grid::Axis::Horizontal,
     Grid::Corner::UpperRight, TextAnchor::UpperLeft, {5, 5}, {{{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}}},
    // The block of 110 x 45 in the lower right of the padded rectangle.
    {"three columns aligned to the lower right", Grid::Constraint::FixedColumnCount, 3, Grid::Axis::Horizontal,
     Grid::Corner::UpperLeft, TextAnchor::LowerRight, {90, 55}, {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}}},
};

class GridLayoutGroupTest : public UiTest::LayoutFixture {};

TEST_F(GridLayoutGroupTest, FixedColumnsOrRowsFillTheCellsFromTheStartCorner)
{
    for (const GridCase& c : kGrids) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeParent();
        std::vector<RectTransform*> children = MakeChildren(rect, 5);
        auto* grid = rect->sceneObject()->AddComponent<Grid>();
        grid->SetCellSize({30, 20});
        grid->SetSpacing({10, 5});
        // Left and top are the first and third values; right and bottom stay 0.
        grid->SetPadding({5, 0, 5, 0});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetStartAxis(c.startAxis);
        grid->SetStartCorner(c.startCorner);
        grid->SetChildAlignment(c.alignment);
        // The children are placed during the frame, so their rectangles are read only after it.
        Step();
        for (std::size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            // The step from column to column is the cell width plus the spacing, 30 + 10. Child 0
            // of the upper right case is in column 2, so its left edge is 5 + 80 = 85.
            const float left = c.origin.x + 40.0f * static_cast<float>(c.cells[i][0]);
            const float top = c.origin.y + 25.0f * static_cast<float>(c.cells[i][1]);
            EXPECT_TRUE(Near(PlacedInParent(*children[i]), {left, top, 30, 20}));
        }
    }
}

TEST_F(GridLayoutGroupTest, AFlexibleGridTakesAsManyColumnsAsFitTheWidth)
{
    // Four cells take 4 * 45 + 3 * 5 = 195; a fifth would need 245. The fourth child therefore
    // starts at 3 * 50 = 150, and the fifth opens the second row.
    RectTransform* rect = MakeParent(); // 200 wide: four cells of 45 with spacing 5 fit, a fifth not
    std::vector<RectTransform*> children = MakeChildren(rect, 6);
    auto* grid = rect->sceneObject()->AddComponent<Grid>();
    grid->SetCellSize({45, 20});
    grid->SetSpacing({5, 0});
    Step();
    EXPECT_TRUE(Near(PlacedInParent(*children[3]), {150, 0, 45, 20}));
    EXPECT_TRUE(Near(PlacedInParent(*children[4]), {0, 20, 45, 20}));
    EXPECT_FLOAT_EQ(grid->minHeight(), 40.0f); // two rows
}

TEST_F(GridLayoutGroupTest, CellsOfNoWidthAllFitInOneRow)
{
    RectTransform* rect = MakeParent();
    std::vector<RectTransform*> children = MakeChildren(rect, 3);
    auto* grid = rect->sceneObject()->AddComponent<Grid>();
    // Cell width and horizontal spacing are both 0, so a further column takes up no room and the
    // width sets no limit on their number.
    grid->SetCellSize({0, 10});
    // The vertical spacing would give a second row away: the height would then be 10 + 5 + 10 = 25
    // instead of 10.
    grid->SetSpacing({0, 5});
    Step();
    EXPECT_FLOAT_EQ(grid->minHeight(), 10.0f); // one row
    for (RectTransform* child : children)
        EXPECT_TRUE(Near(PlacedInParent(*child), {0, 0, 0, 10}));
}

TEST_F(GridLayoutGroupTest, AConstraintCountBelowOneIsLoggedAndTakenAsOne)
{
    auto* grid = MakeParent()->sceneObject()->AddComponent<Grid>();
    // The setter itself corrects the value and logs it, so no step is needed before reading it
    // back.
    grid->SetConstraintCount(0);
    EXPECT_EQ(grid->constraintCount(), 1);
    EXPECT_TRUE(log_.Contains("constraint count 0 is below 1"));
}

} // namespace
