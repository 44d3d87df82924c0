/*
 * Pins down how layout elements steer the widths an object asks for and the places a horizontal
 * group gives its children. Each test builds its objects under the parent from MakeParent and sets
 * sizes through AddElement, where -1 leaves a size unset. The override table is read directly
 * through LayoutUtility, while the tests with groups call Step() first, because placements are
 * read only after a frame has laid them out.
 */
#include "layout_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_utility.h"

using namespace Engine;
using UiTest::ElementSizes;
using UiTest::Near;
using UiTest::PlacedInParent;

namespace {

class LayoutElementTest : public UiTest::LayoutFixture {};

// Two elements on one object, the second one possibly disabled.
struct Element {
    int priority;
    ElementSizes sizes;
    bool enabled = true;
};

struct OverrideCase {
    const char* name;
    Element first;
    Element second;
    float min, preferred, flexible; // the widths the object asks for
};

// Each of the three widths is settled on its own. With {10, 80, 3} at priority 1 and {-1, 20, -1}
// at priority 2, only the preference comes from the higher element: 10, 20, 3. Sizes left out of a
// row default to -1, so {1, {}} sets nothing.
const OverrideCase kOverrides[] = {
    {"nothing set: no minimum, no preference, not flexible", {1, {}}, {1, {}}, 0, 0, 0},
    {"the set values", {1, {10, 30, 2}}, {1, {}}, 10, 30, 2},
    {"a preference below the minimum rises to it", {1, {50, 30}}, {1, {}}, 50, 50, 0},
    {"a higher priority wins, even with a smaller value", {1, {10, 80, 3}}, {2, {5, 20, 1}}, 5, 20, 1},
    {"a higher priority without a value leaves it to the lower", {1, {10, 80, 3}}, {2, {-1, 20, -1}}, 10, 20, 3},
    {"of the same priority the larger value", {1, {10, 80, 1}}, {1, {40, 20, 3}}, 40, 80, 3},
    {"a disabled element asks for nothing", {1, {10, 80, 1}}, {2, {40, 20, 3}, false}, 10, 80, 1},
};

TEST_F(LayoutElementTest, TheElementsOfAnObjectOverrideEachOtherByPriority)
{
    for (const OverrideCase& c : kOverrides) {
        SCOPED_TRACE(c.name);
        // A new parent for each case, as elements left from an earlier one would join in the
        // result.
        RectTransform* rect = MakeParent();
        AddElement(rect, c.first.sizes)->SetLayoutPriority(c.first.priority);
        LayoutElement* second = AddElement(rect, c.second.sizes);
        second->SetLayoutPriority(c.second.priority);
        second->SetEnabled(c.second.enabled);
        EXPECT_FLOAT_EQ(LayoutUtility::GetMinWidth(*rect), c.min);
        EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*rect), c.preferred);
        EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(*rect), c.flexible);
    }
}

TEST_F(LayoutElementTest, AnElementOverridesTheSizesAGroupComputes)
{
    RectTransform* outer = MakeParent("Outer");
    RectTransform* inner = MakeChildren(outer, 1)[0];
    for (RectTransform* child : MakeChildren(inner, 2))
        AddElement(child, ElementSizes{-1, 30, -1, -1, 10, -1});
    auto* group = inner->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    // The flexible width of 0 counts as set and so overrides the group's; -1 would let the group's
    // own value through.
    AddElement(inner, ElementSizes{-1, 100, 0, -1, -1, -1});
    auto* outerGroup = outer->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    // Otherwise the inner object would be widened beyond the 100 it prefers, as the parent is 200
    // wide.
    outerGroup->SetChildForceExpandWidth(false);
    Step();
    EXPECT_FLOAT_EQ(group->preferredWidth(), 60.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(*inner), 100.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredHeight(*inner), 10.0f); // not overridden: the group's
    EXPECT_TRUE(Near(PlacedInParent(*inner), {0, 0, 100, 100}));
}

TEST_F(LayoutElementTest, AChildThatIgnoresLayoutKeepsItsPlaceAndTheOthersCloseUp)
{
    RectTransform* rect = MakeParent();
    std::vector<RectTransform*> children = MakeChildren(rect, 3, {40, 40});
    children[1]->SetAnchoredPosition({7, 9});
    LayoutElement* ignorer = AddElement(children[1], {});
    ignorer->SetIgnoreLayout(true);
    auto* group = rect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    // The group then takes the children's own width of 40 and, without forced expansion, packs
    // them from the left. With the middle child ignored, the third starts at 40 instead of 80.
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    Step();
    EXPECT_TRUE(Near(PlacedInParent(*children[2]), {40, 0, 40, 100}));
    EXPECT_TRUE(Near(children[1]->anchoredPosition(), {7, 9}));
    // The group must not claim the properties of a child it skips.
    EXPECT_EQ(children[1]->drivenProperties(), DrivenTransformProperties::None);

    // Taking it back in lays the row out again.
    ignorer->SetIgnoreLayout(false);
    Step();
    EXPECT_TRUE(Near(PlacedInParent(*children[1]), {40, 0, 40, 100}));
    EXPECT_TRUE(Near(PlacedInParent(*children[2]), {80, 0, 40, 100}));
}

TEST_F(LayoutElementTest, AnInactiveChildIsLeftOut)
{
    RectTransform* rect = MakeParent();
    std::vector<RectTransform*> children = MakeChildren(rect, 3, {40, 40});
    children[0]->sceneObject()->SetActive(false);
    auto* group = rect->sceneObject()->AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(false);
    group->SetChildForceExpandWidth(false);
    Step();
    // The remaining children keep their order, and the first of them starts at 0, with no gap for
    // the inactive one.
    EXPECT_EQ(group->rectChildren(), (std::vector<RectTransform*>{children[1], children[2]}));
    EXPECT_TRUE(Near(PlacedInParent(*children[1]), {0, 0, 40, 100}));
}

} // namespace
