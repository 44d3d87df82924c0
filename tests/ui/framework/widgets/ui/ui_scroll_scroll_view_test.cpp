/*
 * Checks that a wheel event received by an item inside a scroll view is passed on to that view,
 * and when the view counts as movable. Build sets up a clipped horizontal view with one item and
 * lets a step pass, after which the forwarder has found the view by itself. The test compares
 * ShouldMove over combinations of content width and disableDragIfFits, and sends the wheel only
 * where the content is too wide.
 */
#include "ui/framework/widgets/ui/ui_scroll_scroll_view.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/widget_fixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Widgets::ScrollMovement;
using Engine::Widgets::ScrollView;
using Qor::Legacy::WidgetExtensions::UI::UIScrollScrollView;

// A horizontal scroll view clipping 300 × 200 around its object, its content given in width,
// and an item in the content that forwards the wheel.
class UIScrollScrollViewTest : public WidgetTest::WidgetFixture {
protected:
    UIScrollScrollView* Build(int contentWidth, bool disableDragIfFits)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Scroll View");
        auto* panel = object->AddComponent<Engine::Widgets::Panel>();
        panel->clipping = true;
        panel->baseClipRegion = {0.0f, 0.0f, 300.0f, 200.0f};
        view = object->AddComponent<ScrollView>();
        view->movement = ScrollMovement::Horizontal;
        view->disableDragIfFits = disableDragIfFits;
        // The item's bottom left corner sits on that of the clip region, (-150, -100). A width of
        // 500 reaches x = 350, which is 200 past the right edge at 150, while a width of 200 ends
        // at x = 50 and fits.
        Engine::Widgets::Widget* item = MakeWidget("Item", object->transform(), contentWidth, 100,
                                                   {-150.0f, -100.0f, 0.0f}, Engine::Widgets::WidgetPivot::BottomLeft);
        auto* forward = item->sceneObject()->AddComponent<UIScrollScrollView>();
        Step();
        return forward;
    }
    float x() const { return view->transform()->localPosition().x; }
    ScrollView* view = nullptr;
};

TEST_F(UIScrollScrollViewTest, TheWheelMovesTheEnclosingViewOnlyWhenItsContentReachesOutside)
{
    struct Case {
        int contentWidth;
        bool disableDragIfFits;
        bool moves;
    };
    // Content that fits blocks movement only together with disableDragIfFits, so the third case
    // may still move.
    for (const Case c : {Case{500, true, true}, Case{200, true, false}, Case{200, false, true}}) {
        UIScrollScrollView* forward = Build(c.contentWidth, c.disableDragIfFits);
        EXPECT_EQ(forward->scrollView.Get(), view);
        EXPECT_TRUE(forward->autoFind());
        EXPECT_EQ(UIScrollScrollView::ShouldMove(*view), c.moves) << c.contentWidth;
        if (c.contentWidth > 300) {
            const float before = x();
            forward->sceneObject()->SendMessage("OnScroll", -1.0f);
            EXPECT_NE(x(), before);
            forward->SetEnabled(false);
            const float disabled = x();
            // A direct call makes the result rest on the component's own check of its enabled
            // state and not on message delivery.
            forward->OnScroll(-1.0f);
            EXPECT_EQ(x(), disabled) << "not while disabled";
        }
    }
}

} // namespace
