/*
 * Checks how scroll areas respond to drags and snaps, and how a panel's anchors follow the screen.
 * The fixture builds an area with its content and feeds it hand-made pointer events, so no event
 * system takes part. Nested areas are judged by which content moved. Snapping runs as a tween over
 * several frames, so those tests step the frames and count the reports that come at its end. The
 * last test covers the bounds fix, which reacts to a change of resolution.
 */
#include "engine/ui/ui_fixture.h"

#include "engine/core/scene_object.h"
#include "engine/rendering/screen.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/scroll_rect.h"
#include "ui/framework/canvas/fix_canvas_bounds_for_ios.h"
#include "ui/framework/canvas/scroll_rect_nested.h"
#include "ui/framework/canvas/scroll_snap.h"

#include <string>
#include <vector>

using namespace Engine;
using namespace Qor::UI::Canvas;
using UiTest::Layout;
using UiTest::Near;

namespace {

// Scroll areas of 100 x 100 centred on the origin, their content pinned by its upper left
// corner to the area's, so that the left and the top edges show first.
class CanvasScrollingTest : public UiTest::UiFixture {
protected:
    // Builds the area and its content, and hands the content back through the reference parameter.
    // Whatever the caller's pointer held before is overwritten.
    template <class T = ScrollRect>
    T* MakeScroll(const std::string& name, Transform* parent, Vector2 contentSize, RectTransform*& content,
                  Layout layout = {})
    {
        RectTransform* view = MakeRect(name, parent, layout);
        content = MakeRect(name + " Content", view, Layout{{0, 1}, {0, 1}, {0, 1}, contentSize, {0, 0}});
        auto* scroll = view->sceneObject()->AddComponent<T>();
        scroll->content = Handle<RectTransform>(content);
        return scroll;
    }

    // Refills the one event of the fixture and returns a reference to it, so a result is valid
    // only until the next call.
    PointerEventData& Pointer(Vector2 position, Vector2 delta = {})
    {
        pointer_ = PointerEventData{};
        pointer_.position = position;
        pointer_.delta = delta;
        return pointer_;
    }

    // A drag from (5, 5) whose first movement is `delta`, to `to`.
    void Drag(ScrollRect* scroll, Vector2 delta, Vector2 to)
    {
        // The order is that of a real drag. Only the begin event carries a delta, which is what a
        // nested area has to choose its direction by; the distance moved is counted from (5, 5).
        scroll->OnInitializePotentialDrag(Pointer({5, 5}));
        scroll->OnBeginDrag(Pointer({5, 5}, delta));
        scroll->OnDrag(Pointer(to));
        scroll->OnEndDrag(Pointer(to));
    }

    PointerEventData pointer_;
};

// A vertical list inside a horizontal one, covering the same 100 x 100 on the screen.
TEST_F(CanvasScrollingTest, ANestedAreaPassesADragAcrossItsDirectionToTheOuterAreaAndKeepsOneAlongIt)
{
    RectTransform* outerContent = nullptr;
    auto* outer = MakeScroll("Outer", nullptr, {300, 100}, outerContent);
    outer->vertical = false;
    RectTransform* innerContent = nullptr;
    auto* inner = MakeScroll<ScrollRectNested>("Inner", outerContent, {100, 400}, innerContent,
                                               Layout{{0, 1}, {0, 1}, {0, 1}, {100, 100}, {0, 0}});
    inner->horizontal = false;
    // The outer area was found without being assigned, since the inner one was created inside its
    // content.
    EXPECT_EQ(inner->parentScrollRect.Get(), outer);

    // 10 across outweighs 2 up, so the outer area takes the drag: -25 - 5 = -30 sideways. The 4
    // upwards are lost because the outer area does not scroll vertically.
    Drag(inner, {10, 2}, {-25, 9}); // mostly sideways
    EXPECT_TRUE(Near(outerContent->anchoredPosition(), {-30, 0}));
    EXPECT_TRUE(Near(innerContent->anchoredPosition(), {0, 0}));
    // The routing ends with the drag; left on, it would send the next one to the outer area as
    // well.
    EXPECT_FALSE(inner->routeToParent);

    // Now 10 up outweighs 1 across, and the inner content moves by 45 - 5 = 40.
    Drag(inner, {1, 10}, {6, 45}); // mostly upwards
    EXPECT_TRUE(Near(outerContent->anchoredPosition(), {-30, 0}));
    EXPECT_TRUE(Near(innerContent->anchoredPosition(), {0, 40}));
}

TEST_F(CanvasScrollingTest, ANestedAreaWithoutAnOuterOneMovesNothingForADragAcrossItsDirection)
{
    RectTransform* content = nullptr;
    auto* lone = MakeScroll<ScrollRectNested>("Lone", nullptr, {100, 400}, content);
    lone->horizontal = false;
    EXPECT_FALSE(lone->parentScrollRect);

    // The pointer also rises by 40 here, so the content would move if the area kept a drag that
    // began across its direction.
    Drag(lone, {10, 2}, {-25, 45});
    EXPECT_TRUE(Near(content->anchoredPosition(), {0, 0}));
    Drag(lone, {0, 10}, {5, 45});
    EXPECT_TRUE(Near(content->anchoredPosition(), {0, 40}));
}

struct SnapCase {
    std::string name;
    bool horizontal;
    int children;
    Vector2 released; // the content's anchored position at the end of the drag
    float target;     // the normalized position along the axis it scrolls
    int snapped;      // the child it reports
};

// Children of 100 x 100 in a row (or a column from the top down) in a content of their size.
TEST_F(CanvasScrollingTest, AtTheEndOfADragTheAreaScrollsToTheChildNearestItsCentre)
{
    // Five children make a content of 500 in a view of 100, which leaves 400 to scroll. Released
    // at -230, the view's centre lies at 280 in the content; the third child's centre at 250 is
    // nearest, and its offset of 200 / 400 gives 0.5. In the column the centre is at 170, the
    // second child's at 150, and 1 - 100 / 400 gives 0.75. A single child leaves nothing to
    // scroll, and the position is 0 on either axis.
    const SnapCase cases[] = {
        {"five in a row, released nearest the third", true, 5, {-230, 0}, 0.5f, 2},
        {"one in a row", true, 1, {-30, 0}, 0.0f, 0},
        // Vertical position 1 is the top, where the first child sits.
        {"five from the top down, released nearest the second", false, 5, {0, 120}, 0.75f, 1},
        {"five from the top down, released at the top", false, 5, {0, 0}, 1.0f, 0},
        {"one in a column", false, 1, {0, 0}, 0.0f, 0},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector2 contentSize = c.horizontal ? Vector2(100.0f * c.children, 100) : Vector2(100, 100.0f * c.children);
        RectTransform* content = nullptr;
        ScrollRect* scroll = MakeScroll("List", nullptr, contentSize, content);
        scroll->horizontal = c.horizontal;
        scroll->vertical = !c.horizontal;
        // Keeps the area from pulling the content back into its bounds, so that the snap alone
        // moves it from the released position.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        std::vector<RectTransform*> children;
        for (int i = 0; i < c.children; ++i) {
            const Vector2 place = c.horizontal ? Vector2(100.0f * i, 0) : Vector2(0, -100.0f * i);
            children.push_back(MakeRect("Item" + std::to_string(i), content, Layout{{0, 1}, {0, 1}, {0, 1}, {100, 100}, place}));
        }
        auto* snap = scroll->sceneObject()->AddComponent<ScrollSnap>();
        // A list instead of the last child, so that a second report would be noticed.
        std::vector<RectTransform*> reported;
        snap->OnSnapped.Add([&reported](RectTransform* child) { reported.push_back(child); });

        content->SetAnchoredPosition(c.released);
        // The content was put in place by hand, so only the snap needs to hear of the drag's end.
        snap->OnEndDrag(Pointer({0, 0}));
        Step();
        EXPECT_TRUE(reported.empty()); // only once it has arrived
        Frames(30);
        const float reached = c.horizontal ? scroll->horizontalNormalizedPosition() : scroll->verticalNormalizedPosition();
        EXPECT_NEAR(reached, c.target, 1e-4f);
        EXPECT_EQ(reported, (std::vector<RectTransform*>{children[c.snapped]}));
        Object::Destroy(scroll->sceneObject());
        Step();
    }
}

TEST_F(CanvasScrollingTest, ANewSnapStopsTheRunningOneAndADestroyedSnapReportsNothing)
{
    RectTransform* content = nullptr;
    ScrollRect* scroll = MakeScroll("List", nullptr, {300, 100}, content);
    scroll->vertical = false;
    std::vector<RectTransform*> children;
    for (int i = 0; i < 3; ++i)
        children.push_back(MakeRect("Item" + std::to_string(i), content, Layout{{0, 1}, {0, 1}, {0, 1}, {100, 100}, {100.0f * i, 0}}));
    auto* snap = scroll->sceneObject()->AddComponent<ScrollSnap>();
    int calls = 0;
    snap->OnSnapped.Add([&calls](RectTransform*) { ++calls; });

    const auto first = snap->Snap(children, children[2]);
    // Few enough frames for the first snap to be still under way when the second one begins.
    Frames(5);
    const auto second = snap->Snap(children, children[0]);
    EXPECT_EQ(first->state(), TweenState::Killed);
    Frames(30);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f);
    // Two snaps were started but one report came: a killed snap does not count as an arrival.
    EXPECT_EQ(calls, 1);

    // A child outside the list starts no tween; the caller gets null and the log an entry.
    EXPECT_EQ(snap->Snap(children, content), nullptr); // not one of the list
    EXPECT_TRUE(log_.Contains("ScrollSnap: the child to snap to is not among the children of 'List'"));

    snap->Snap(children, children[1]);
    // Destroyed in the middle of a snap, after which neither the tween nor its end may reach the
    // counter.
    Object::Destroy(snap);
    Frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(CanvasScrollingTest, TheBoundsFixSetsTheAnchorsAtWakeAndAgainOnlyAfterTheScreenChanges)
{
    Screen::SetResolution(200, 100);
    RectTransform* panel = MakeRect("Panel", nullptr, Layout{{0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* fix = panel->sceneObject()->AddComponent<FixCanvasBoundsForIOS>();
    // Checked without a frame in between, so the anchors must have been set while the component
    // was added.
    EXPECT_TRUE(Near(panel->anchorMin(), {0, 0}));
    EXPECT_TRUE(Near(panel->anchorMax(), {1, 1}));

    // A change by hand that survives two frames shows that the fix does not write the anchors
    // again while the screen stays the same.
    panel->SetAnchorMin({0.1f, 0.1f});
    Frames(2);
    EXPECT_TRUE(Near(panel->anchorMin(), {0.1f, 0.1f}));

    Screen::SetResolution(300, 100);
    Step();
    EXPECT_TRUE(Near(panel->anchorMin(), {0, 0}));
    EXPECT_EQ(fix->lastSafeArea, Rect(0, 0, 300, 100));
}

} // namespace
