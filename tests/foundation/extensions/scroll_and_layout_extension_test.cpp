/*
 * Checks finding the item closest to the middle of a scroll view, and emptying a layout group by
 * handing its items back to the object pool. The fixture sets up a canvas with a scroll rect, and
 * Item places small rects around the view's centre. Clearing is observed through
 * SceneObjectPool::Contains, so the rows have to come from that pool in the first place.
 */
#include "foundation/extensions/layout_group_extension.h"
#include "foundation/extensions/scroll_rect_extension.h"

#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/ui_fixture.h"
#include "engine/ui/vertical_layout_group.h"
#include "foundation/singletons/cached_component.h"

#include <vector>

using namespace Engine;
using Qor::Extensions::LayoutGroupExtension;
using Qor::Extensions::ScrollRectExtension;

namespace {

// An overlay canvas over a 200 x 100 screen, with a 100 x 50 scroll rect at its centre.
class ScrollAndLayoutExtensionTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        // Another suite's quit may have left the flag up; the pool refuses work then.
        Qor::CachedComponent::SetIsApplicationShuttingDown(false);
        Screen::SetResolution(200, 100);
        canvas = MakeRect("Canvas", nullptr)->sceneObject()->AddComponent<Canvas>();
        view = MakeRect("View", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {}});
        scroll = view->sceneObject()->AddComponent<ScrollRect>();
    }
    // Anchors and pivot lie at the centre, so the given offset is measured from the middle of the
    // view to the middle of the item.
    RectTransform* Item(const char* name, const Vector2& at)
    {
        return MakeRect(name, view, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, at});
    }

    Canvas* canvas = nullptr;
    RectTransform* view = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollAndLayoutExtensionTest, TheClosestTransformIsNearestToTheViewsCentreAndTheEarlierOnATie)
{
    RectTransform* left = Item("Left", {-20, 0});
    RectTransform* right = Item("Right", {20, 0});
    RectTransform* near = Item("Near", {5, 5});
    // An empty list has no closest item, and the result is null.
    EXPECT_EQ(ScrollRectExtension::GetClosestTransform(scroll, {}), nullptr);
    // Both items are 20 units away, so their order in the list decides, not the order in which
    // they were created.
    EXPECT_EQ(ScrollRectExtension::GetClosestTransform(scroll, {left, right}), left);
    EXPECT_EQ(ScrollRectExtension::GetClosestTransform(scroll, {right, left}), right);
    // At (5, 5) this item is about 7.1 units from the centre and wins although it comes last.
    EXPECT_EQ(ScrollRectExtension::GetClosestTransform(scroll, {left, right, near}), near);
}

TEST_F(ScrollAndLayoutExtensionTest, ClearItemsHandsTheGroupsItemsBackToTheirPool)
{
    auto* list = MakeRect("List", canvas->transform())->sceneObject()->AddComponent<VerticalLayoutGroup>();
    // The prefab has no parent, so it is not in the list and clearing cannot take it for an item.
    SceneObject* prefab = MakeRect("Row", nullptr)->sceneObject();
    prefab->AddComponent<Image>();
    std::vector<SceneObject*> rows;
    // Each row brings an Image from the prefab, and that component is what ClearItems looks for.
    for (int i = 0; i < 3; ++i)
        rows.push_back(Qor::SceneObjectPool::Instantiate(prefab, list->sceneObject()));
    rows.back()->SetActive(false);
    SceneObject* label = MakeRect("Label", list->transform())->sceneObject(); // no image: stays

    LayoutGroupExtension::ClearItems<Image>(list, false);
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(rows[0]));
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(rows[1]));
    EXPECT_FALSE(Qor::SceneObjectPool::Contains(rows[2])) << "an inactive row is left without includeInactive";
    EXPECT_FALSE(Qor::SceneObjectPool::Contains(label));

    // The second call collects the inactive row that the first one left behind.
    LayoutGroupExtension::ClearItems<Image>(list, true);
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(rows[2]));
}

} // namespace
