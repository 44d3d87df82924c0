/*
 * Checks that a rectangle with a ContentSizeFitter takes the size its layout group asks for and
 * that the children are placed in that new size within a single frame. The tests put the group and
 * the fitter on the same object, step once, and compare sizes and placements. The grid and the
 * nested rows matter most, because the outer size depends on the children while their final places
 * depend on the outer size.
 */
#include "layout_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"

using namespace Engine;
using UiTest::ElementSizes;
using UiTest::Near;
using UiTest::PlacedInParent;
using Fit = ContentSizeFitter::FitMode;

namespace {

class ContentSizeFitterTest : public UiTest::LayoutFixture {};

TEST_F(ContentSizeFitterTest, AFitterAroundAGridTakesTheGridsPreferredSizeAndTheCellsFitInOneRenderPhase)
{
    RectTransform* rect = MakeParent();
    std::vector<RectTransform*> children = MakeChildren(rect, 5);
    auto* grid = rect->sceneObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({30, 20});
    grid->SetSpacing({10, 5});
    grid->SetPadding({5, 5, 5, 5});
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    auto* fitter = rect->sceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(Fit::PreferredSize);
    fitter->SetVerticalFit(Fit::PreferredSize);
    Step();

    // Three columns of 30 and two rows of 20 with their spacing, and the padding around them.
    EXPECT_TRUE(Near(rect->rect().size(), {120, 55}));
    // Child 4 is in the second column and second row: x is 5 + (30 + 10) = 45 and y, counted from
    // the top, is 5 + (20 + 5) = 30.
    EXPECT_TRUE(Near(PlacedInParent(*children[0]), {5, 5, 30, 20}));
    EXPECT_TRUE(Near(PlacedInParent(*children[4]), {45, 30, 30, 20}));
    // The fitter drives the size alone and leaves the anchors and position free.
    EXPECT_EQ(rect->drivenProperties(), DrivenTransformProperties::SizeDelta);
    EXPECT_EQ(rect->drivenByObject(), fitter);
}

// The size is the one expected after a frame. An axis left alone keeps the parent's starting
// extent, 200 wide or 100 high.
struct FitCase {
    const char* name;
    Fit horizontal;
    Fit vertical;
    Vector2 size;
};

TEST_F(ContentSizeFitterTest, EachAxisFitsTheMinimumOrThePreferredSizeOrIsLeftAlone)
{
    // Two children of a column asking for widths 30 to 60 and heights 10 to 25 each.
    const FitCase cases[] = {
        {"preferred both ways", Fit::PreferredSize, Fit::PreferredSize, {60, 50}},
        {"minimum both ways", Fit::MinSize, Fit::MinSize, {30, 20}},
        {"the width unconstrained", Fit::Unconstrained, Fit::PreferredSize, {200, 50}},
        {"the height unconstrained", Fit::MinSize, Fit::Unconstrained, {30, 100}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a parent of its own, so no size carries over from the case before.
        RectTransform* rect = MakeParent();
        // A column is as wide as its widest child and as high as their sum: 60 and 25 + 25 = 50
        // when preferred, 30 and 10 + 10 = 20 at the minimum.
        for (RectTransform* child : MakeChildren(rect, 2))
            AddElement(child, ElementSizes{30, 60, -1, 10, 25, -1});
        rect->sceneObject()->AddComponent<VerticalLayoutGroup>();
        auto* fitter = rect->sceneObject()->AddComponent<ContentSizeFitter>();
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        Step();
        EXPECT_TRUE(Near(rect->rect().size(), c.size));
    }
}

TEST_F(ContentSizeFitterTest, NestedGroupsComputeTheirInputsFromTheInnermostOutAndTheirSizesFromTheOutermostIn)
{
    // A fitted column of two rows; the rows' sizes come from their cells only.
    RectTransform* column = MakeParent("Column");
    column->sceneObject()->AddComponent<VerticalLayoutGroup>()->SetSpacing(4);
    auto* fitter = column->sceneObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(Fit::PreferredSize);
    fitter->SetVerticalFit(Fit::PreferredSize);
    std::vector<RectTransform*> rows = MakeChildren(column, 2);
    const float widths[2][2] = {{20, 30}, {50, 40}};
    const float heights[2] = {15, 25};
    std::vector<RectTransform*> cells;
    for (int r = 0; r < 2; ++r) {
        for (int i = 0; i < 2; ++i) {
            RectTransform* cell = MakeChildren(rows[r], 1)[0];
            // The cell gives preferred sizes alone, and -1 leaves the others unset. The rows then
            // ask for 20 + 30 = 50 and 50 + 40 = 90.
            AddElement(cell, ElementSizes{-1, widths[r][i], -1, -1, heights[r], -1});
            // Kept row by row, so cells 0 and 1 are in the first row and cells 2 and 3 in the
            // second.
            cells.push_back(cell);
        }
        // The rows have no fitter: their group reports what the cells need, and the column sets
        // the rows' size from that.
        rows[r]->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    }
    Step();

    // The widest row and the rows' heights with the spacing.
    EXPECT_TRUE(Near(column->rect().size(), {90, 44}));
    EXPECT_TRUE(Near(PlacedInParent(*rows[0]), {0, 0, 90, 15}));
    EXPECT_TRUE(Near(PlacedInParent(*rows[1]), {0, 19, 90, 25}));
    // The narrower row shares its 40 spare units between its two expanded cells.
    EXPECT_TRUE(Near(PlacedInParent(*cells[0]), {0, 0, 40, 15}));
    // Each cell gains 20, so the first ends at 40, where this one starts with a width of 30 + 20 =
    // 50.
    EXPECT_TRUE(Near(PlacedInParent(*cells[1]), {40, 0, 50, 15}));
    // The second row has nothing to spare, so its cells keep their 50 and 40.
    EXPECT_TRUE(Near(PlacedInParent(*cells[3]), {50, 0, 40, 25}));
}

} // namespace
