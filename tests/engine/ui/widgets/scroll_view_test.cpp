/*
 * Checks how a scroll view moves its object to bring clipped content into view, and where that
 * movement stops. A drag or a wheel step shifts the object's local position while the panel's clip
 * offset goes the opposite way, so the visible region stays in place and the content slides
 * beneath it. The limits come from the difference between content size and view size along the
 * movement axis.
 */
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/vector4.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/scroll_view.h"
#include "widget_fixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector3;
using Engine::Widgets::Panel;
using Engine::Widgets::ScrollMovement;
using Engine::Widgets::ScrollView;

// A scroll view whose panel clips a 300 × 200 view centred on its object, and one content
// widget whose lower left corner sits at the view's lower left corner.
class ScrollViewFixture : public WidgetTest::WidgetFixture {
protected:
    // The corner at (-150, -100) lies half of 300 and half of 200 from the centre, so at position
    // zero larger content sticks out to the right and above. A second call makes another view and
    // points panel_ and view_ at that one.
    void Build(ScrollMovement movement, int contentWidth, int contentHeight, bool disableDragIfFits = false)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Scroll View");
        panel_ = object->AddComponent<Panel>();
        panel_->clipping = true;
        panel_->baseClipRegion = {0.0f, 0.0f, 300.0f, 200.0f};
        view_ = object->AddComponent<ScrollView>();
        view_->movement = movement;
        view_->disableDragIfFits = disableDragIfFits;
        MakeWidget("Content", object->transform(), contentWidth, contentHeight, {-150.0f, -100.0f, 0.0f},
                   Engine::Widgets::WidgetPivot::BottomLeft);
    }
    // Needs Build first, since view_ is null until then. The object has no parent and starts at
    // zero, so this is the distance scrolled so far.
    Vector3 position() const { return view_->transform()->localPosition(); }

    Panel* panel_ = nullptr;
    ScrollView* view_ = nullptr;
};

// The flags per axis tell whether the content is larger than the view there, whatever the movement
// allows; shouldMove also weighs the movement and disableDragIfFits. Content of 200 x 400 in a
// horizontal view is too high, yet shouldMove is false.
struct ShouldMoveCase {
    const char* name;
    ScrollMovement movement;
    int width;
    int height;
    bool disableDragIfFits;
    bool horizontally; // shouldMoveHorizontally
    bool vertically;   // shouldMoveVertically
    bool shouldMove;
};

class ScrollViewShouldMove : public ScrollViewFixture, public testing::WithParamInterface<ShouldMoveCase> {};

TEST_P(ScrollViewShouldMove, Cases)
{
    const ShouldMoveCase& c = GetParam();
    Build(c.movement, c.width, c.height, c.disableDragIfFits);
    EXPECT_EQ(view_->shouldMoveHorizontally(), c.horizontally);
    EXPECT_EQ(view_->shouldMoveVertically(), c.vertically);
    EXPECT_EQ(view_->shouldMove(), c.shouldMove);
}

// Content of exactly 300 x 200 still fits, and 301 is the first width that does not. With
// disableDragIfFits off, shouldMove is true even for content that fits. The lambda makes the case
// name part of the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollViewShouldMove,
    testing::Values(ShouldMoveCase{"WiderAlongItsAxis", ScrollMovement::Horizontal, 500, 100, true, true, false, true},
                    ShouldMoveCase{"HigherAcrossItsAxis", ScrollMovement::Horizontal, 200, 400, true, false, true, false},
                    ShouldMoveCase{"HigherAlongItsAxis", ScrollMovement::Vertical, 200, 400, true, false, true, true},
                    ShouldMoveCase{"FitsBothAxes", ScrollMovement::Both, 300, 200, true, false, false, false},
                    ShouldMoveCase{"WiderWithBothAxes", ScrollMovement::Both, 301, 200, true, true, false, true},
                    ShouldMoveCase{"FitsButDragAllowed", ScrollMovement::Horizontal, 200, 100, false, false, false, true}),
    [](const testing::TestParamInfo<ShouldMoveCase>& param) { return param.param.name; });

using ScrollViewTest = ScrollViewFixture;

TEST_F(ScrollViewTest, TheDragStopsAtTheContentsEdges)
{
    Build(ScrollMovement::Horizontal, 500, 100);
    view_->Drag({-120.0f, 40.0f}); // the vertical part is not taken
    EXPECT_EQ(position(), Vector3(-120.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(panel_->clipOffset.x, 120.0f);

    view_->Drag({-500.0f, 0.0f}); // the right edge reaches the view's right edge
    // Content 500 wide in a view of 300 has 200 to travel, so -120 - 500 = -620 is held at -200.
    EXPECT_EQ(position(), Vector3(-200.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(panel_->finalClipRegion().x, 200.0f);

    view_->Drag({900.0f, 0.0f}); // back to the left edge
    // -200 + 900 = 700 is held at 0, where the two left edges meet.
    EXPECT_EQ(position(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_FLOAT_EQ(panel_->clipOffset.x, 0.0f);
}

TEST_F(ScrollViewTest, ContentThatFitsIsNotDraggedWhenAskedSo)
{
    Build(ScrollMovement::Horizontal, 200, 100, true);
    // The content is 200 wide in a view of 300, so with the flag on both the drag and the wheel
    // are refused.
    view_->Drag({-50.0f, 0.0f});
    view_->Scroll(1.0f);
    EXPECT_EQ(position(), Vector3::zero);

    // Allowed to drag, it stays inside the view.
    view_->disableDragIfFits = false;
    view_->Drag({80.0f, 0.0f});
    EXPECT_EQ(position(), Vector3(80.0f, 0.0f, 0.0f));
    view_->Drag({80.0f, 0.0f});
    // The free room is 300 - 200 = 100, so 80 + 80 = 160 stops at 100, with the right edges
    // together.
    EXPECT_EQ(position(), Vector3(100.0f, 0.0f, 0.0f));
}

TEST_F(ScrollViewTest, TheWheelMovesAQuarterOfTheView)
{
    // Content 600 high, its bottom at the view's bottom: it reaches 400 above the view.
    Build(ScrollMovement::Vertical, 300, 600);
    view_->Scroll(-1.0f); // towards what lies below: nothing, so it stays
    EXPECT_EQ(position(), Vector3::zero);
    view_->Scroll(1.0f);
    // A quarter of the height is 200 / 4 = 50, and a positive step lowers the content to show what
    // lies above.
    EXPECT_EQ(position(), Vector3(0.0f, -50.0f, 0.0f));
    view_->Scroll(20.0f);
    // Twenty steps would add 1000, but the limit is 600 - 200 = 400.
    EXPECT_EQ(position(), Vector3(0.0f, -400.0f, 0.0f));

    // A horizontal view takes the wheel sideways.
    Build(ScrollMovement::Horizontal, 600, 200);
    // The position starts at zero again because Build made a new view. A quarter of the width is
    // 300 / 4 = 75, and a negative step moves the content left, showing what lies to the right.
    view_->Scroll(-1.0f);
    EXPECT_EQ(position(), Vector3(-75.0f, 0.0f, 0.0f));
}

TEST_F(ScrollViewTest, ADisabledViewDoesNotMove)
{
    // The content is 200 wider than the view, so it is being disabled that holds the view still.
    Build(ScrollMovement::Horizontal, 500, 100);
    view_->SetEnabled(false);
    view_->Drag({-50.0f, 0.0f});
    view_->Scroll(-1.0f);
    EXPECT_EQ(position(), Vector3::zero);
}

TEST_F(ScrollViewTest, WithoutAPanelItSaysSoOnceAndStays)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Bare");
    auto* bare = object->AddComponent<ScrollView>();
    MakeWidget("Content", object->transform(), 500, 500);
    bare->Drag({-50.0f, 0.0f});
    bare->Scroll(1.0f);
    EXPECT_EQ(object->transform()->localPosition(), Vector3::zero);
    EXPECT_FALSE(bare->shouldMove());
    // Drag, Scroll and shouldMove have all run without a panel by now, yet one warning is the
    // total.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 1);
}

} // namespace
