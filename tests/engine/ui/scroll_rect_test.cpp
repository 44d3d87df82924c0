#include "ui_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"

using namespace Engine;
using UiTest::Layout;
using UiTest::Near;

namespace {

// A 100 x 100 area centred on the screen's origin, scrolling a 300 x 400 content pinned by its
// upper left corner to the area's: the left and the top edges show first.
class ScrollRectTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        RectTransform* view = MakeRect("Scroll", nullptr);
        content_ = MakeRect("Content", view, Layout{{0, 1}, {0, 1}, {0, 1}, {300, 400}, {0, 0}});
        scroll_ = view->sceneObject()->AddComponent<ScrollRect>();
        scroll_->content = Handle<RectTransform>(content_);
    }

    // The handlers take the event system's pointer record, which they may write to.
    PointerEventData& Pointer(Vector2 position, InputButton button = InputButton::Left)
    {
        pointer_ = PointerEventData{};
        pointer_.position = position;
        pointer_.button = button;
        return pointer_;
    }
    PointerEventData pointer_;

    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
};

TEST_F(ScrollRectTest, TheNormalizedPositionsRunFromLeftToRightAndFromBottomToTop)
{
    EXPECT_TRUE(Near(scroll_->normalizedPosition(), {0, 1}));
    content_->SetAnchoredPosition({-200, 300}); // the lower right corner in view
    EXPECT_TRUE(Near(scroll_->normalizedPosition(), {1, 0}));
}

struct PositionCase {
    const char* name;
    ScrollRect::MovementType movement;
    Vector2 set;
    Vector2 anchored; // where the content lands
    Vector2 read;
};

TEST_F(ScrollRectTest, SettingANormalizedPositionMovesTheContentClampedWhenTheMovementIs)
{
    using Movement = ScrollRect::MovementType;
    const PositionCase cases[] = {
        {"halfway across, at the bottom", Movement::Clamped, {0.5f, 0}, {-100, 300}, {0.5f, 0}},
        {"beyond both ends, clamped", Movement::Clamped, {1.5f, -0.5f}, {-200, 300}, {1, 0}},
        {"beyond both ends, unrestricted", Movement::Unrestricted, {1.5f, -0.5f}, {-300, 450}, {1.5f, -0.5f}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        content_->SetAnchoredPosition({0, 0});
        scroll_->movementType = c.movement;
        scroll_->SetNormalizedPosition(c.set);
        EXPECT_TRUE(Near(content_->anchoredPosition(), c.anchored));
        EXPECT_TRUE(Near(scroll_->normalizedPosition(), c.read));
    }
}

TEST_F(ScrollRectTest, AContentThatFitsHasNothingToScroll)
{
    content_->SetSizeDelta({60, 400});
    EXPECT_FLOAT_EQ(scroll_->horizontalNormalizedPosition(), 0.0f);
    scroll_->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_TRUE(Near(content_->anchoredPosition(), {0, 0}));
}

TEST_F(ScrollRectTest, ADragMovesTheContentWithThePointerButNotPastItsEdges)
{
    scroll_->OnInitializePotentialDrag(Pointer({5, 5}));
    scroll_->OnBeginDrag(Pointer({5, 5}));
    scroll_->OnDrag(Pointer({-25, 45}));
    EXPECT_TRUE(Near(content_->anchoredPosition(), {-30, 40}));
    scroll_->OnDrag(Pointer({45, -5})); // right and down: the left and top edges stop it
    EXPECT_TRUE(Near(content_->anchoredPosition(), {0, 0}));
    scroll_->OnEndDrag(Pointer({45, -5}));
    EXPECT_FALSE(scroll_->isDragging());

    // Another button does not drag, nor does an axis that does not scroll.
    scroll_->OnBeginDrag(Pointer({0, 0}, InputButton::Right));
    EXPECT_FALSE(scroll_->isDragging());
    scroll_->horizontal = false;
    scroll_->OnBeginDrag(Pointer({0, 0}));
    scroll_->OnDrag(Pointer({-30, 20}));
    EXPECT_TRUE(Near(content_->anchoredPosition(), {0, 20}));
}

TEST_F(ScrollRectTest, TheWheelScrollsAlongTheAxisTheAreaScrolls)
{
    PointerEventData wheel;
    wheel.scrollDelta = {0, -20}; // turned down: the content rises to show what is below
    scroll_->OnScroll(wheel);
    EXPECT_TRUE(Near(content_->anchoredPosition(), {0, 20}));

    scroll_->vertical = false; // a sideways area takes a turn up as a move to the right
    wheel.scrollDelta = {0, 30};
    scroll_->OnScroll(wheel);
    EXPECT_TRUE(Near(content_->anchoredPosition(), {-30, 20}));
    wheel.scrollDelta = {0, -60};
    scroll_->OnScroll(wheel);
    EXPECT_TRUE(Near(content_->anchoredPosition(), {0, 20})); // the left edge stops it
}

TEST_F(ScrollRectTest, AScrollbarShowsThePositionAndMovesTheContent)
{
    auto* bar = MakeRect("Bar", nullptr)->sceneObject()->AddComponent<Scrollbar>();
    scroll_->SetVerticalScrollbar(bar);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FLOAT_EQ(bar->size(), 0.25f); // 100 of 400 in view

    bar->SetValue(0.0f);
    EXPECT_TRUE(Near(content_->anchoredPosition(), {0, 300}));
    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(bar->value(), 0.5f);

    scroll_->SetVerticalScrollbar(nullptr);
    bar->SetValue(1.0f);
    EXPECT_TRUE(Near(content_->anchoredPosition(), {0, 150}));
}

} // namespace
