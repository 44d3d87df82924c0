/*
 * Checks where row and column layout groups place their children, which transform properties they
 * drive and when a change takes effect. One table describes rows; the column test feeds the same
 * table through the Turn overloads, which transpose the inputs and the expected rectangles alike.
 * Positions are read after Step(), since a changed setting moves nothing until the render phase.
 * The later tests keep one live group and change it, or its surroundings, between steps.
 */
#include "layout_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/vertical_layout_group.h"

#include <vector>

using namespace Engine;
using UiTest::ElementSizes;
using UiTest::Near;
using UiTest::PlacedInParent;

namespace {

// A row of three children. The column cases are the same cases turned through the diagonal:
// widths become heights, left becomes top.
struct RowCase {
    const char* name;
    Vector2 groupSize;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    // Check() applies control and forceExpand to both axes at once, so these two flags need no
    // swapping when the case is turned into a column.
    bool control;
    bool forceExpand;
    // Every child asks for these (with control) or has this size (without).
    ElementSizes sizes;
    Vector2 ownSize;
    std::vector<Rect> placed; // left, top, width, height in the group
};

// The gap between 20 minimum and 40 preferred width is what the squeezed case divides: its total
// of 110 lies halfway between 80 and 140, spacing included, so each child gets 20 + 0.5 × 20 = 30.
const ElementSizes kAsks{20, 40, -1, 10, 30, -1};

// The expected numbers follow from the space left over. In the first case 200 - 20 padding - 20
// spacing leaves 160, or 53.333 for each child. In the centred case the block is 3 × 40 + 20 = 140
// wide, so it starts at (200 - 140) / 2 = 30. In the last case each cell is 66.667 wide and a
// child of 40 sits 13.333 inside it.
const RowCase kRows[] = {
    {"controlled and expanded inside padding and spacing", {200, 100}, {10, 10, 5, 5}, 10, TextAnchor::UpperLeft,
     true, true, kAsks, {0, 0},
     {{10, 5, 53.333f, 90}, {73.333f, 5, 53.333f, 90}, {136.667f, 5, 53.333f, 90}}},
    {"controlled, not expanded: preferred sizes, the block centred", {200, 100}, {}, 10, TextAnchor::MiddleCenter,
     true, false, kAsks, {0, 0}, {{30, 35, 40, 30}, {80, 35, 40, 30}, {130, 35, 40, 30}}},
    {"squeezed halfway between the minimum and the preferred total", {130, 100}, {10, 10, 5, 5}, 10,
     TextAnchor::UpperLeft, true, false, kAsks, {0, 0}, {{10, 5, 30, 30}, {50, 5, 30, 30}, {90, 5, 30, 30}}},
    {"below the minimum total the children keep their minimum", {50, 100}, {}, 0, TextAnchor::UpperLeft, true, false,
     kAsks, {0, 0}, {{0, 0, 20, 30}, {20, 0, 20, 30}, {40, 0, 20, 30}}},
    {"own sizes kept, the block in the lower right", {200, 100}, {}, 10, TextAnchor::LowerRight, false, false, {},
     {40, 20}, {{60, 80, 40, 20}, {110, 80, 40, 20}, {160, 80, 40, 20}}},
    {"own sizes kept, expanded cells: each child centred in its cell", {200, 100}, {}, 0, TextAnchor::UpperCenter,
     false, true, {}, {40, 20}, {{13.333f, 0, 40, 20}, {80, 0, 40, 20}, {146.667f, 0, 40, 20}}},
};

Vector2 Turn(const Vector2& v) { return {v.y, v.x}; }
Rect Turn(const Rect& r) { return {r.y, r.x, r.height, r.width}; }
// RectOffset takes left, right, top, bottom, so {10, 10, 5, 5} turns into {5, 5, 10, 10}.
RectOffset Turn(const RectOffset& p) { return {p.top, p.bottom, p.left, p.right}; }
TextAnchor Turn(TextAnchor a)
{
    // Reads the anchor as row × 3 + column and swaps the two, so value 1 becomes 3 and value 5
    // becomes 7, while the diagonal 0, 4, 8 stays. This holds only while the enum keeps its row by
    // row order.
    const int i = static_cast<int>(a);
    return static_cast<TextAnchor>((i % 3) * 3 + i / 3);
}
ElementSizes Turn(const ElementSizes& s)
{
    return {s.minHeight, s.preferredHeight, s.flexibleHeight, s.minWidth, s.preferredWidth, s.flexibleWidth};
}

class HorizontalOrVerticalLayoutGroupTest : public UiTest::LayoutFixture {
protected:
    // Lays out the case as a row, or turned as a column, in one render phase.
    template <class Group>
    void Check(const RowCase& c, bool turned)
    {
        RectTransform* rect = MakeRect("Group", nullptr);
        rect->SetSizeDelta(turned ? Turn(c.groupSize) : c.groupSize);
        std::vector<RectTransform*> children = MakeChildren(rect, 3, turned ? Turn(c.ownSize) : c.ownSize);
        // Without control the children keep ownSize, so they get no layout element and c.sizes is
        // unused.
        if (c.control)
            for (RectTransform* child : children)
                AddElement(child, turned ? Turn(c.sizes) : c.sizes);
        auto* group = rect->sceneObject()->AddComponent<Group>();
        group->SetPadding(turned ? Turn(c.padding) : c.padding);
        group->SetSpacing(c.spacing);
        group->SetChildAlignment(turned ? Turn(c.alignment) : c.alignment);
        group->SetChildControlWidth(c.control);
        group->SetChildControlHeight(c.control);
        group->SetChildForceExpandWidth(c.forceExpand);
        group->SetChildForceExpandHeight(c.forceExpand);
        // The single step comes after all the setters, so the case sees only their combined
        // result.
        Step();
        for (std::size_t i = 0; i < children.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Near(PlacedInParent(*children[i]), turned ? Turn(c.placed[i]) : c.placed[i]));
        }
    }
};

TEST_F(HorizontalOrVerticalLayoutGroupTest, ARowPlacesItsChildrenByPaddingSpacingAlignmentControlAndExpansion)
{
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.name);
        Check<HorizontalLayoutGroup>(c, false);
    }
}

TEST_F(HorizontalOrVerticalLayoutGroupTest, AColumnPlacesItsChildrenFromTheTopAsTheRowDoesFromTheLeft)
{
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.name);
        Check<VerticalLayoutGroup>(c, true);
    }
}

TEST_F(HorizontalOrVerticalLayoutGroupTest, TheGroupDrivesWhatItSetsAndReleasesItWhenDisabled)
{
    RectTransform* rect = MakeParent();
    std::vector<RectTransform*> children = MakeChildren(rect, 2, {30, 30});
    auto* group = rect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    // Height control is switched off so that the expected flags can tell the axes apart:
    // SizeDeltaX is driven, SizeDeltaY is not.
    group->SetChildControlHeight(false);
    Step();
    const DrivenTransformProperties expected = DrivenTransformProperties::Anchors |
                                               DrivenTransformProperties::AnchoredPosition |
                                               DrivenTransformProperties::SizeDeltaX;
    for (RectTransform* child : children) {
        EXPECT_EQ(child->drivenProperties(), expected);
        EXPECT_EQ(child->drivenByObject(), group);
    }

    // No Step() follows, so the release has to happen in SetEnabled() itself, not in the next
    // layout.
    group->SetEnabled(false);
    for (RectTransform* child : children)
        EXPECT_EQ(child->drivenProperties(), DrivenTransformProperties::None);
}

TEST_F(HorizontalOrVerticalLayoutGroupTest, AChangedSettingIsLaidOutInTheNextRenderPhase)
{
    RectTransform* rect = MakeParent();
    std::vector<RectTransform*> children = MakeChildren(rect, 2, {30, 30});
    auto* group = rect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    // With neither width control nor expansion the children stay 30 wide and are packed from the
    // left, which puts the second at 30, and at 30 + 15 = 45 once spacing is set.
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    Step();
    EXPECT_TRUE(Near(PlacedInParent(*children[1]), {30, 0, 30, 100}));

    group->SetSpacing(15);
    EXPECT_TRUE(Near(PlacedInParent(*children[1]), {30, 0, 30, 100})); // not before the render phase
    Step();
    EXPECT_TRUE(Near(PlacedInParent(*children[1]), {45, 0, 30, 100}));
}

TEST_F(HorizontalOrVerticalLayoutGroupTest, ChildrenAddedHiddenOrResizedFromOutsideAreLaidOutInTheSameFrame)
{
    RectTransform* rect = MakeParent();
    std::vector<RectTransform*> children = MakeChildren(rect, 2, {30, 30});
    auto* group = rect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    // Aligning to the right makes the positions depend on the parent's width: the last child's
    // left edge is that width less 30, so 170 in a parent 200 wide.
    group->SetChildAlignment(TextAnchor::UpperRight);
    Step();

    RectTransform* added = MakeChildren(rect, 1, {30, 30})[0];
    Step();
    EXPECT_TRUE(Near(PlacedInParent(*added), {170, 0, 30, 100}));

    children[0]->sceneObject()->SetActive(false);
    Step();
    EXPECT_TRUE(Near(PlacedInParent(*children[1]), {140, 0, 30, 100}));

    // Only the parent changes here, yet the child must follow on both axes: 300 - 30 = 270 across,
    // and the new height of 50.
    rect->SetSizeDelta({300, 50});
    Step();
    EXPECT_TRUE(Near(PlacedInParent(*added), {270, 0, 30, 50}));
}

} // namespace
