/*
 * Checks the sizes and positions that the canvas layout components give to rectangles: a radial
 * layout, a grid with computed cells, a size fitter with padding and a layout element that borrows
 * the size of a target. Most tests walk through a table of cases, build a fresh parent for each,
 * set the component up and compare the outcome with numbers worked out by hand. The layouts take
 * effect in the frame that Step runs, so the geometry is read only after it. The element's
 * preferred sizes are the exception and are read at once.
 */
#include "engine/ui/layout_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui/framework/canvas/advanced_content_size_fitter.h"
#include "ui/framework/canvas/dynamic_grid_layout_group.h"
#include "ui/framework/canvas/parent_layout_element.h"
#include "ui/framework/canvas/radial_layout.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Qor::UI::Canvas;
using UiTest::ElementSizes;
using UiTest::Near;

namespace {

class CanvasLayoutsTest : public UiTest::LayoutFixture {};

// The children stand range / children degrees apart, beginning at the start angle, so the far end
// of the range stays free: two on 0 to 180 are 90 apart, not 180.
struct RadialCase {
    std::string name;
    int children;
    Qor::General::MinMaxFloat range;
    float startAngle;
    bool envelope;
    std::vector<Vector2> places; // local positions, in child order
};

// A radius of 10, in the 200 x 100 parent for the ellipse.
TEST_F(CanvasLayoutsTest, ARadialLayoutPlacesItsChildrenClockwiseFromStraightUp)
{
    // An angle a, counted clockwise from the top, gives (radius * sin a, radius * cos a): 30
    // degrees at radius 10 is (5, 8.6603) and 120 degrees is (8.6603, -5). For the ellipse half
    // the parent's size, 100 and 50, takes the place of the radius.
    const RadialCase cases[] = {
        {"four on the full circle: up, right, down, left", 4, {0, 360}, 0, false, {{0, 10}, {10, 0}, {0, -10}, {-10, 0}}},
        {"two on half a circle from 30 degrees: 30 and 120", 2, {0, 180}, 30, false,
         {{5, 8.6603f}, {8.6603f, -5}}},
        {"the ellipse touching the rectangle's edges", 4, {0, 360}, 0, true, {{0, 50}, {100, 0}, {0, -50}, {-100, 0}}},
    };
    for (const RadialCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* parent = MakeParent();
        std::vector<RectTransform*> children = MakeChildren(parent, c.children, {30, 20});
        // Off-centre anchors and pivots, which the layout takes over.
        for (RectTransform* child : children) {
            child->SetAnchorMin({0, 1});
            child->SetAnchorMax({0, 1});
            child->SetPivot({0, 0});
        }
        auto* radial = parent->sceneObject()->AddComponent<RadialLayout>();
        radial->radius = 10;
        radial->angleRange = c.range;
        radial->startAngle = c.startAngle;
        radial->envelopeInParent = c.envelope;
        // The fields above are plain assignments; the children move when the layout runs in this
        // frame.
        Step();
        for (std::size_t i = 0; i < children.size(); ++i) {
            EXPECT_TRUE(Near(Vector2(children[i]->localPosition()), c.places[i])) << "child " << i;
            EXPECT_TRUE(Near(children[i]->pivot(), {0.5f, 0.5f}));
            EXPECT_TRUE(Near(children[i]->anchorMax(), {0.5f, 0.5f}));
            EXPECT_TRUE(Near(children[i]->sizeDelta(), {30, 20})); // sizes are kept
        }
        // Removes the whole case, children included, before the next one builds its own parent.
        Object::Destroy(parent->sceneObject());
        Step();
    }
}

TEST_F(CanvasLayoutsTest, ARadialLayoutLeavesOutHiddenAndIgnoredChildrenAndPlacesAgainWhenOneReturns)
{
    RectTransform* parent = MakeParent();
    std::vector<RectTransform*> children = MakeChildren(parent, 3);
    children[0]->sceneObject()->SetActive(false);
    AddElement(children[1], {})->SetIgnoreLayout(true);
    // A position the circle would not produce, so that any placement by the layout would show.
    children[1]->SetLocalPosition({7, 7, 0});
    auto* radial = parent->sceneObject()->AddComponent<RadialLayout>();
    radial->radius = 10;
    // 90 degrees is straight to the right, which puts a single child at (10, 0).
    radial->startAngle = 90;
    Step();
    EXPECT_TRUE(Near(Vector2(children[2]->localPosition()), {10, 0})); // alone on the circle
    EXPECT_TRUE(Near(Vector2(children[1]->localPosition()), {7, 7}));

    // Nothing on the layout itself changes here, so the activation alone has to cause the new
    // placement. Two children are now 180 degrees apart: the first, by child order, at 90 degrees
    // and the last at 270, which is (-10, 0).
    children[0]->sceneObject()->SetActive(true);
    Step();
    EXPECT_TRUE(Near(Vector2(children[0]->localPosition()), {10, 0}));
    EXPECT_TRUE(Near(Vector2(children[2]->localPosition()), {-10, 0}));
}

struct GridCase {
    std::string name;
    GridLayoutGroup::Constraint constraint;
    bool keepAspectRatio;
    Vector2 cell;
};

// A 320 x 200 grid of three children, no padding, spacing 10 both ways, the cells 50 x 40
// before, three cells per constrained line and an aspect ratio of 0.5.
TEST_F(CanvasLayoutsTest, ADynamicGridSharesItsSideAmongItsFixedCellsTakingTheSpacingOnce)
{
    using Constraint = GridLayoutGroup::Constraint;
    // One spacing of 10 comes off the side, not the 20 of the two gaps between three cells. The
    // aspect ratio multiplies the computed side to get the other one in both directions: 103.3333
    // * 0.5 = 51.6667 high for columns, 63.3333 * 0.5 = 31.6667 wide for rows. A flexible grid has
    // no fixed count to divide by, so even keepAspectRatio leaves its cells alone.
    const GridCase cases[] = {
        {"three columns: (320 - 10) / 3 wide", Constraint::FixedColumnCount, false, {103.3333f, 40}},
        {"three columns kept at the aspect ratio", Constraint::FixedColumnCount, true, {103.3333f, 51.6667f}},
        {"three rows: (200 - 10) / 3 high", Constraint::FixedRowCount, false, {50, 63.3333f}},
        {"three rows kept at the aspect ratio", Constraint::FixedRowCount, true, {31.6667f, 63.3333f}},
        {"flexible: the cells stay", Constraint::Flexible, true, {50, 40}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeRect("Grid", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 200}, {0, 0}});
        std::vector<RectTransform*> children = MakeChildren(rect, 3);
        auto* grid = rect->sceneObject()->AddComponent<DynamicGridLayoutGroup>();
        grid->SetCellSize({50, 40});
        grid->SetSpacing({10, 10});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(3);
        grid->keepAspectRatio = c.keepAspectRatio;
        grid->aspectRatio = 0.5f;
        Step();
        EXPECT_TRUE(Near(grid->cellSize(), c.cell, 1e-3f));
        // The last child proves that the new cell size was already in use when the children were
        // placed, and not only stored for a later pass.
        EXPECT_TRUE(Near(children[2]->sizeDelta(), c.cell, 1e-3f)); // the grid laid out with them
        Object::Destroy(rect->sceneObject());
        Step();
    }
}

TEST_F(CanvasLayoutsTest, ADynamicGridFollowsANewWidth)
{
    RectTransform* rect = MakeRect("Grid", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {320, 200}, {0, 0}});
    std::vector<RectTransform*> children = MakeChildren(rect, 2);
    auto* grid = rect->sceneObject()->AddComponent<DynamicGridLayoutGroup>();
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(2);
    // The first layout runs at a width of 320, so the second one has to replace cells that are
    // already computed.
    Step();
    rect->SetSizeDelta({100, 200});
    Step();
    // The width is 100 / 2 with no spacing set; the height of 100 is the grid's default cell
    // height, which a column constraint leaves alone without keepAspectRatio.
    EXPECT_TRUE(Near(children[1]->sizeDelta(), {50, 100}));
}

struct FitterCase {
    std::string name;
    ContentSizeFitter::FitMode horizontal;
    ContentSizeFitter::FitMode vertical;
    Vector2 size;
};

// Two children of a vertical group asking for at least 40 x 10 and preferably 60 x 20 each,
// padded by left 1, right 2, top 3, bottom 4 on the fitter.
TEST_F(CanvasLayoutsTest, TheAdvancedFitterAddsItsPaddingToTheSizesItFits)
{
    using Fit = ContentSizeFitter::FitMode;
    // Across, the group asks for its widest child, down for the sum of both. Preferred is
    // therefore 60 + 1 + 2 = 63 by 20 + 20 + 3 + 4 = 47, and minimum 40 + 3 = 43 by 10 + 10 + 7 =
    // 27. An axis that is not fitted gets no padding either and keeps the parent's 200 or 100.
    const FitterCase cases[] = {
        {"preferred sizes", Fit::PreferredSize, Fit::PreferredSize, {63, 47}},
        {"minimum sizes", Fit::MinSize, Fit::MinSize, {43, 27}},
        {"unconstrained axes stay as they were", Fit::Unconstrained, Fit::Unconstrained, {200, 100}},
        {"one axis fitted", Fit::Unconstrained, Fit::PreferredSize, {200, 47}},
    };
    for (const FitterCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeParent();
        for (RectTransform* child : MakeChildren(rect, 2))
            AddElement(child, ElementSizes{.minWidth = 40, .preferredWidth = 60, .minHeight = 10, .preferredHeight = 20});
        rect->sceneObject()->AddComponent<VerticalLayoutGroup>();
        auto* fitter = rect->sceneObject()->AddComponent<AdvancedContentSizeFitter>();
        // The sums differ, 3 across and 7 down, so mixing up the axes would show in the results.
        fitter->SetPadding({1, 2, 3, 4});
        fitter->SetHorizontalFit(c.horizontal);
        fitter->SetVerticalFit(c.vertical);
        Step();
        EXPECT_TRUE(Near(rect->rect().size(), c.size));
        Object::Destroy(rect->sceneObject());
        Step();
    }
}

// An axis takes the target's size only if its switch is on and there is a target; otherwise the
// element's own preferred size stands.
struct ParentElementCase {
    std::string name;
    bool screenWidth;
    bool screenHeight;
    bool withTarget;
    float preferredWidth;
    float preferredHeight;
};

// The target is 300 x 150; the element's own preferred size 20 x 10.
TEST_F(CanvasLayoutsTest, AParentLayoutElementAsksForItsTargetsSizeOnTheAxesSwitchedOn)
{
    const ParentElementCase cases[] = {
        {"both axes", true, true, true, 300, 150},
        {"the height only", false, true, true, 20, 150},
        {"no target", true, true, false, 20, 10},
        {"no axis", false, false, true, 20, 10},
    };
    RectTransform* target = MakeRect("Target", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 150}, {0, 0}});
    for (const ParentElementCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rect = MakeParent();
        auto* element = rect->sceneObject()->AddComponent<ParentLayoutElement>();
        element->SetPreferredWidth(20);
        element->SetPreferredHeight(10);
        element->screenWidth = c.screenWidth;
        element->screenHeight = c.screenHeight;
        if (c.withTarget)
            element->target = Handle<RectTransform>(target);
        // No frame has run since the fields were set, so the getters have to work the answer out
        // when they are asked.
        EXPECT_EQ(element->preferredWidth(), c.preferredWidth);
        EXPECT_EQ(element->preferredHeight(), c.preferredHeight);
    }
}

TEST_F(CanvasLayoutsTest, AGroupSizesAChildByItsParentLayoutElementsTarget)
{
    RectTransform* target = MakeRect("Target", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 150}, {0, 0}});
    RectTransform* rect = MakeRect("Column", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 400}, {0, 0}});
    auto* group = rect->sceneObject()->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlHeight(true);
    // With expansion on, the child would be stretched over the free part of the 400 high column
    // and the height would no longer show what the element asked for.
    group->SetChildForceExpandHeight(false);
    RectTransform* child = MakeChildren(rect, 1)[0];
    auto* element = child->sceneObject()->AddComponent<ParentLayoutElement>();
    element->screenHeight = true;
    element->target = Handle<RectTransform>(target);
    // The element has no preferred height of its own here, so 150 can only come from the target.
    Step();
    EXPECT_FLOAT_EQ(child->rect().height, 150);
}

} // namespace
