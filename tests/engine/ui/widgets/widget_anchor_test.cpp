/*
 * Checks that an anchor places its object on a side, corner or the centre of the view of the
 * camera that renders the object's layer. The table test calls the anchor's update directly, while
 * the others step frames to see it follow the view, stay put without a camera and pick up a camera
 * created later. The layer is set before the anchor is added, because the anchor looks for its
 * camera by layer as soon as it is added.
 */
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/rendering/camera.h"
#include "engine/ui/widgets/widget_anchor.h"
#include "ui_camera_fixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::Vector2;
using Engine::Vector3;
using Engine::Widgets::WidgetAnchor;
using Engine::Widgets::WidgetAnchorSide;

// Through the camera's projection, to a thousandth of a unit.
void ExpectAt(const Vector3& actual, const Vector3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

struct AnchorCase {
    const char* name;
    WidgetAnchorSide side;
    // Fraction of the view's size, added to the chosen side.
    Vector2 relativeOffset;
    // Further shift in pixels, which equal UI units in this fixture's view.
    Vector2 pixelOffset;
    Vector3 expected;
};

class WidgetAnchorSides : public WidgetTest::UiCameraFixture, public testing::WithParamInterface<AnchorCase> {};

// The 400 × 300 view spans (−200, −150) to (200, 150) in UI units.
TEST_P(WidgetAnchorSides, PlacesTheObjectOnTheView)
{
    const AnchorCase& c = GetParam();
    Engine::SceneObject* object = Engine::SceneObject::Create("Anchored");
    object->SetLayer(kUiLayer);
    // The x and y of 5 must be replaced, while the z of 3 must survive, as every expected position
    // shows.
    object->transform()->SetPosition({5.0f, 5.0f, 3.0f});
    auto* anchor = object->AddComponent<WidgetAnchor>();
    anchor->side = c.side;
    anchor->relativeOffset = c.relativeOffset;
    anchor->pixelOffset = c.pixelOffset;
    anchor->UpdateAnchor();
    ExpectAt(object->transform()->position(), c.expected);
}

// The last case adds up as follows: the corner (200, 150), plus -0.25 of 400 and -0.5 of 300,
// gives (100, 0), and the pixel offset (-10, 4) leads to (90, 4).
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetAnchorSides,
    testing::Values(AnchorCase{"BottomLeft", WidgetAnchorSide::BottomLeft, {}, {}, {-200.0f, -150.0f, 3.0f}},
                    AnchorCase{"Top", WidgetAnchorSide::Top, {}, {}, {0.0f, 150.0f, 3.0f}},
                    AnchorCase{"Right", WidgetAnchorSide::Right, {}, {}, {200.0f, 0.0f, 3.0f}},
                    AnchorCase{"Center", WidgetAnchorSide::Center, {}, {}, {0.0f, 0.0f, 3.0f}},
                    AnchorCase{"TopRightWithOffsets", WidgetAnchorSide::TopRight, {-0.25f, -0.5f}, {-10.0f, 4.0f},
                               {90.0f, 4.0f, 3.0f}}),
    [](const testing::TestParamInfo<AnchorCase>& param) { return param.param.name; });

using WidgetAnchorTest = WidgetTest::UiCameraFixture;

// The orthographic size is half the view's height. Doubling it from 150 to 300 also doubles the
// width at the same 4:3 aspect, so the left edge moves from -200 to -400.
TEST_F(WidgetAnchorTest, FollowsTheViewEveryFrameAndKeepsStillWithoutACamera)
{
    Engine::SceneObject* object = Engine::SceneObject::Create("Anchored");
    object->SetLayer(kUiLayer);
    auto* anchor = object->AddComponent<WidgetAnchor>();
    anchor->side = WidgetAnchorSide::Left;
    // The anchor has found the camera by itself, before any frame has run.
    ASSERT_EQ(anchor->uiCamera.Get(), camera_->camera());
    Step();
    ExpectAt(object->transform()->position(), {-200.0f, 0.0f, 0.0f});

    camera_->camera()->orthographicSize = 300.0f; // a taller active height: the view widens
    Step();
    ExpectAt(object->transform()->position(), {-400.0f, 0.0f, 0.0f});

    Engine::SceneObject* lost = Engine::SceneObject::Create("Elsewhere");
    lost->transform()->SetPosition({7.0f, 7.0f, 0.0f});
    auto* unplaced = lost->AddComponent<WidgetAnchor>(); // layer 0: no UI camera renders it
    EXPECT_FALSE(unplaced->uiCamera);
    Step();
    // Compared exactly, since an anchor without a camera must not write the position at all.
    EXPECT_EQ(lost->transform()->position(), Vector3(7.0f, 7.0f, 0.0f));
}

// An anchor that finds no camera warns once and keeps looking on later frames. The count of
// warnings is still 1 after the camera has arrived and further frames have run.
TEST_F(WidgetAnchorTest, TakesAUiCameraThatComesLater)
{
    const int lateLayer = 7;
    Engine::SceneObject* object = Engine::SceneObject::Create("Anchored");
    object->SetLayer(lateLayer);
    auto* anchor = object->AddComponent<WidgetAnchor>();
    anchor->side = WidgetAnchorSide::Bottom;
    Step();
    EXPECT_EQ(object->transform()->position(), Vector3::zero);
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 1);

    // The new camera renders layer 7, so the next step puts the object at the bottom edge, y =
    // -150.
    MakeUiCamera("Late Camera", 1 << lateLayer);
    Step();
    ExpectAt(object->transform()->position(), {0.0f, -150.0f, 0.0f});
    Step();
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 1);
}

} // namespace
