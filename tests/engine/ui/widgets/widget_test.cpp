/*
 * Checks the geometry of a single widget: where its pivot puts the rectangle, how anchors to other
 * transforms move and resize it, when its vertices are refilled, and how bounds are measured in
 * another space. Widgets come from the fixture's MakeWidget, and ExpectRect compares their world
 * corners with expected edges. Anchors are plain fields, so after assigning them a test has to
 * call UpdateAnchors or let Step run before it reads the rectangle. The tests about bad sizes also
 * read the fixture's log.
 */
#include "engine/core/log.h"
#include "engine/math/math_expect.h"
#include "engine/ui/widgets/widget.h"
#include "engine/ui/widgets/widget_bounds.h"
#include "engine/ui/widgets/widget_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Vector3;
using Engine::Widgets::Widget;
using Engine::Widgets::WidgetPivot;

namespace {

class WidgetCore : public WidgetTest::WidgetFixture {};

// Takes the edges in world units. Corner 0 is the lower left and corner 2 the upper right, so
// these two fix the whole rectangle as long as the widget is not rotated.
void ExpectRect(const Widget& widget, float left, float bottom, float right, float top)
{
    const auto corners = widget.worldCorners();
    EXPECT_NEAR(corners[0].x, left, 1e-3f);
    EXPECT_NEAR(corners[0].y, bottom, 1e-3f);
    EXPECT_NEAR(corners[2].x, right, 1e-3f);
    EXPECT_NEAR(corners[2].y, top, 1e-3f);
}

TEST_F(WidgetCore, PivotPlacesTheRectangleAroundThePositionAndAChangeKeepsItInPlace)
{
    struct Case {
        WidgetPivot pivot;
        float left, bottom;
    };
    // Left and bottom edge of a 100 by 50 widget whose position is the origin. With TopRight the
    // rectangle lies left of and below the position, hence -100 and -50.
    const Case cases[] = {
        {WidgetPivot::TopLeft, 0, -50},     {WidgetPivot::Top, -50, -50},    {WidgetPivot::TopRight, -100, -50},
        {WidgetPivot::Left, 0, -25},        {WidgetPivot::Center, -50, -25}, {WidgetPivot::Right, -100, -25},
        {WidgetPivot::BottomLeft, 0, 0},    {WidgetPivot::Bottom, -50, 0},   {WidgetPivot::BottomRight, -100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.pivot));
        Widget* widget = MakeWidget("W", nullptr, 100, 50, {0, 0, 0}, WidgetPivot::Center);
        widget->SetPivot(c.pivot);
        // The rectangle stays; the position moves to the pivot's place.
        ExpectRect(*widget, -50, -25, 50, 25);
        // Changing the pivot has shifted the position, so it is set back to the origin. Now the
        // rectangle moves instead and shows where the new pivot lies in it.
        widget->transform()->SetLocalPosition({0, 0, 0});
        ExpectRect(*widget, c.left, c.bottom, c.left + 100, c.bottom + 50);
    }
}

TEST_F(WidgetCore, AnchoredWidgetFollowsItsTargetWhenTheTargetMovesAndResizes)
{
    Widget* target = MakeWidget("Target", nullptr, 200, 100);
    // Under a moved and scaled parent: the sides are placed in the parent's space.
    Widget* parent = MakeWidget("Parent", nullptr, 10, 10, {100, 0, 0});
    parent->transform()->SetLocalScale({2, 2, 1});
    Widget* inner = MakeWidget("Inner", parent->transform(), 10, 10, {0, 0, 0}, WidgetPivot::BottomLeft);
    // An anchor holds the target, a fraction along the target's side (0 is left or bottom, 1 is
    // right or top) and an offset in units of the widget's parent.
    inner->leftAnchor = {target->transform(), 0.0f, 10};
    inner->rightAnchor = {target->transform(), 1.0f, -10};
    inner->bottomAnchor = {target->transform(), 0.0f, 4};
    inner->topAnchor = {target->transform(), 1.0f, -4};

    Step();
    // Left edge: the target's -100 is (-100 - 100) / 2 = -100 in the parent's space, plus 10 gives
    // -90, and back in the world 100 - 90 * 2 = -80. The right edge is 0 - 10 = -10 there, so the
    // width is 80 in local units though the rectangle is 160 wide in the world.
    ExpectRect(*inner, -80, -42, 80, 42);
    EXPECT_EQ(inner->width(), 80);
    EXPECT_EQ(inner->height(), 42);

    target->SetWidth(400);
    target->transform()->SetLocalPosition({50, 20, 0});
    Step();
    // The target now spans x -150 to 250. In the parent's space that is -125 to 75, with the
    // offsets -115 to 65, so the width is 180 and the world edges are -130 and 230.
    ExpectRect(*inner, -130, -22, 230, 62);
    EXPECT_EQ(inner->width(), 180);
}

TEST_F(WidgetCore, OneSideAnchoredMovesTheWidgetAndKeepsItsSize)
{
    Widget* target = MakeWidget("Target", nullptr, 200, 100);
    Widget* widget = MakeWidget("W", nullptr, 30, 20);
    widget->leftAnchor = {target->transform(), 1.0f, 5};
    widget->topAnchor = {target->transform(), 0.5f, 0};
    widget->UpdateAnchors();
    // The left edge is the target's right edge plus 5, and the top is the target's middle, y 0.
    // With no opposite anchors the size stays 30 by 20, which gives the right edge 135 and the
    // bottom -20.
    ExpectRect(*widget, 105, -20, 135, 0);
}

TEST_F(WidgetCore, TargetWithoutWidgetIsAPointAndADestroyedTargetFreesTheSide)
{
    Engine::SceneObject* point = Engine::SceneObject::Create("Point");
    point->transform()->SetPosition({30, 10, 0});
    Widget* widget = MakeWidget("W", nullptr, 10, 10);
    widget->leftAnchor = {point->transform(), 0.7f, -20};
    widget->rightAnchor = {point->transform(), 0.2f, 20};
    widget->UpdateAnchors();
    // A point has no extent, so the fractions 0.7 and 0.2 change nothing: 30 - 20 = 10 and 30 + 20
    // = 50. The y side has no anchor and stays where it was.
    ExpectRect(*widget, 10, -5, 50, 5);

    Engine::Object::DestroyImmediate(point);
    EXPECT_FALSE(widget->isAnchored());
    // Live anchors would pull the widget back to x 10 to 50 in the next step. It stays at the
    // origin instead and keeps the width 40 that the anchors gave it.
    widget->transform()->SetLocalPosition({0, 0, 0});
    Step();
    ExpectRect(*widget, -20, -5, 20, 5);
}

TEST_F(WidgetCore, SidesCrossingGiveNoSizeWithALogLine)
{
    Widget* target = MakeWidget("Target", nullptr, 100, 100);
    Widget* widget = MakeWidget("W", nullptr, 10, 10);
    // The left side lands on x 50 and the right side on x -50, a width of -100.
    widget->leftAnchor = {target->transform(), 1.0f, 0};
    widget->rightAnchor = {target->transform(), 0.0f, 0};
    widget->UpdateAnchors();
    EXPECT_EQ(widget->width(), 0);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Widget 'W' got a negative or undefined size; it becomes 0"));

    widget->SetHeight(-3);
    EXPECT_EQ(widget->height(), 0);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Widget 'W' got the height -3; it becomes 0"));
}

TEST_F(WidgetCore, SetRectPlacesTheLowerLeftCornerAndAnchorsKeepTheNewRectangle)
{
    Widget* target = MakeWidget("Target", nullptr, 200, 100);
    Widget* widget = MakeWidget("W", nullptr, 10, 10, {}, WidgetPivot::TopRight);
    widget->SetRect(-20.0f, 5.0f, 60.0f, 30.5f);
    ExpectRect(*widget, -20, 5, 40, 35);
    EXPECT_EQ(widget->height(), 30); // whole pixels, halves to even

    widget->leftAnchor = {target->transform(), 0.0f, 0};
    widget->rightAnchor = {target->transform(), 1.0f, 0};
    // SetRect has to rewrite the anchor offsets, or the next step would stretch the widget over
    // the target again. Left becomes -30 - (-100) = 70 and right 20 - 100 = -80.
    widget->SetRect(-30.0f, 0.0f, 50.0f, 10.0f);
    Step();
    ExpectRect(*widget, -30, 0, 20, 10);
    target->SetWidth(220);
    Step();
    // The target now spans -110 to 110. The rewritten offsets give -110 + 70 = -40 and 110 - 80 =
    // 30.
    ExpectRect(*widget, -40, 0, 30, 10);
}

TEST_F(WidgetCore, GeometryIsFilledOnlyAfterAChangeAndThePostFillCallbackAltersIt)
{
    auto* widget = MakeWidget<WidgetTest::QuadWidget>("Quad", nullptr, 10, 10);
    std::vector<std::string> calls;
    const Engine::CallbackKey key{&calls, "Shift"};
    // Runs once the quad's four vertices are in the helper, and moves the first one to the left by
    // 1.
    widget->onPostFill.Add(key, [&calls](Widget&, Engine::VertexHelper& geometry) {
        calls.push_back("post " + std::to_string(geometry.currentVertCount()));
        Engine::UIVertex vertex;
        geometry.PopulateUIVertex(vertex, 0);
        vertex.position.x -= 1.0f;
        geometry.SetUIVertex(vertex, 0);
    });

    EXPECT_TRUE(widget->FillGeometry());
    EXPECT_FALSE(widget->FillGeometry());
    widget->SetWidth(10); // the same value is no change
    EXPECT_FALSE(widget->FillGeometry());
    EXPECT_EQ(calls, std::vector<std::string>{"post 4"});
    Engine::UIVertex first;
    widget->geometry().PopulateUIVertex(first, 0);
    // The quad's left edge is at -5, and the callback made it -6. The value is still -6 after
    // three more calls because the two refused fills did not run the callback again.
    EXPECT_FLOAT_EQ(first.position.x, -6.0f);

    widget->onPostFill.Remove(key);
    widget->SetAlpha(0.5f);
    EXPECT_TRUE(widget->hasChanged());
    EXPECT_TRUE(widget->FillGeometry());
    widget->geometry().PopulateUIVertex(first, 0);
    // The refill starts from fresh vertices, so nothing of the earlier shift remains.
    EXPECT_FLOAT_EQ(first.position.x, -5.0f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(WidgetCore, BoundsOfTheWidgetsBelowATransformInAnotherSpace)
{
    Engine::SceneObject* content = Engine::SceneObject::Create("Content");
    content->transform()->SetPosition({10, 0, 0});
    MakeWidget("A", content->transform(), 20, 20, {0, 0, 0});
    Widget* b = MakeWidget("B", content->transform(), 10, 10, {40, 30, 0}, WidgetPivot::BottomLeft);
    Widget* hidden = MakeWidget("Hidden", content->transform(), 10, 10, {-100, 0, 0});
    hidden->sceneObject()->SetActive(false);
    Engine::SceneObject* space = Engine::SceneObject::Create("Space");
    space->transform()->SetPosition({10, 10, 0});
    space->transform()->SetLocalScale({2, 2, 2});

    const Engine::Bounds visible = Engine::Widgets::CalculateRelativeWidgetBounds(*space->transform(), *content->transform());
    // In the world A spans (0, -10) to (20, 10) and B (50, 30) to (60, 40). Less the space's
    // position (10, 10) and halved by its scale, A gives the minimum (-5, -10) and B the maximum
    // (25, 15).
    EXPECT_TRUE(MathTest::Near(visible.min(), Vector3(-5, -10, 0)));
    EXPECT_TRUE(MathTest::Near(visible.max(), Vector3(25, 15, 0)));
    const Engine::Bounds all =
        Engine::Widgets::CalculateRelativeWidgetBounds(*space->transform(), *content->transform(), true);
    // With the last argument true the inactive widget counts as well. Its left edge is -95 in the
    // world, and (-95 - 10) / 2 = -52.5.
    EXPECT_NEAR(all.min().x, -52.5f, 1e-3f);

    const Engine::Bounds one = Engine::Widgets::CalculateRelativeBounds(*content->transform(), *b);
    EXPECT_TRUE(MathTest::Near(one.min(), Vector3(40, 30, 0)));
    EXPECT_TRUE(MathTest::Near(one.max(), Vector3(50, 40, 0)));

    Engine::SceneObject* empty = Engine::SceneObject::Create("Empty");
    empty->transform()->SetPosition({30, 10, 0});
    const Engine::Bounds none = Engine::Widgets::CalculateRelativeWidgetBounds(*space->transform(), *empty->transform());
    // Without widgets the result is a box of no size at the transform's own position: (30 - 10) /
    // 2 = 10 and (10 - 10) / 2 = 0.
    EXPECT_TRUE(MathTest::Near(none.center, Vector3(10, 0, 0)));
    EXPECT_TRUE(MathTest::Near(none.size(), Vector3(0, 0, 0)));
}

} // namespace
