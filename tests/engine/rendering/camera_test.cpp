/*
 * Exercises Camera and Screen through the engine fixture. World points built from the camera's own
 * axes are projected into viewport and pixel coordinates, with expected values worked out from
 * field of view, aspect and rect. Other tests follow the static camera list and main camera
 * through enabling, tagging, depth changes and destruction, and check which Screen changes are
 * accepted and announced. The last one fills a camera's fields from JSON. The pixel expectations
 * rest on the 200 by 100 resolution set before each test.
 */
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/math_expect.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/camera_rays.h"
#include "engine/reflection/json_fields.h"
#include "engine/rendering/screen.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

// Each test starts with a 200 by 100 screen, which gives an aspect of 2 for a camera that fills
// it.
class CameraTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { Screen::SetResolution(200, 100); }

    // A camera somewhere, turned somewhere, so the projection must use its whole pose.
    Camera* MakeCamera(const std::string& name)
    {
        // The component is added to an active object, so the camera joins the enabled list here.
        // The order of MakeCamera calls is therefore the enabling order that the list tests rely
        // on.
        SceneObject* o = SceneObject::Create(name);
        o->transform()->SetPosition({1, 2, 3});
        o->transform()->SetRotation(Quaternion::Euler(20, 70, 10));
        return o->AddComponent<Camera>();
    }
};

TEST_F(CameraTest, ProjectsOntoTheViewportAndTheScreen)
{
    Camera* camera = MakeCamera("Camera");
    const Transform* t = camera->transform();
    camera->fieldOfView = 90; // at distance d the view spans ±d vertically and ±2d across (aspect 2)
    const Vector3 ahead = t->position() + t->forward() * 10.0f;

    EXPECT_TRUE(MathTest::Near(camera->WorldToViewportPoint(ahead), {0.5f, 0.5f, 10}));
    // At distance 10 the half extents are 20 across and 10 up, so this offset reaches exactly the
    // top right corner of the viewport. The third component stays the distance along the forward
    // axis.
    EXPECT_TRUE(MathTest::Near(camera->WorldToViewportPoint(ahead + t->right() * 20.0f + t->up() * 10.0f), {1, 1, 10}));
    // Ten units left is half of the 20 unit half width, so viewport x is 0.25, or pixel 50 of 200.
    // Height 0.5 gives pixel 50 of 100. The tolerance is wider because pixel values are larger
    // than viewport ones.
    EXPECT_TRUE(MathTest::Near(camera->WorldToScreenPoint(ahead - t->right() * 10.0f), {50, 50, 10}, 1e-3f));

    camera->orthographic = true;
    camera->orthographicSize = 5; // ±5 vertically, ±10 across, whatever the distance
    // A distance of 3 differs from the 10 used above, to show that depth is still reported while
    // the extents no longer grow with it.
    const Vector3 near = t->position() + t->forward() * 3.0f;
    EXPECT_TRUE(MathTest::Near(camera->WorldToViewportPoint(near + t->right() * 10.0f - t->up() * 5.0f), {1, 0, 3}));
}

TEST_F(CameraTest, TheEnabledListFollowsEnablingAndTheMainCameraIsTheFirstTaggedOne)
{
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    Camera* c = MakeCamera("C");
    EXPECT_EQ(Camera::main(), nullptr);
    // The tags are given in the reverse of the enabling order. B is still the main camera, so list
    // order decides, not the order of tagging.
    c->sceneObject()->SetTag("MainCamera");
    b->sceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), b);

    // Disabling the component and deactivating its object both take a camera off the list. Main
    // then falls to C, the one tagged camera left.
    b->SetEnabled(false);
    a->sceneObject()->SetActive(false);
    EXPECT_THAT(Camera::allCameras(), ElementsAre(c));
    EXPECT_EQ(Camera::main(), c);

    // Coming back puts a camera at the end instead of in its old place, so the order becomes C, B,
    // A.
    b->SetEnabled(true);
    a->sceneObject()->SetActive(true);
    EXPECT_THAT(Camera::allCameras(), ElementsAre(c, b, a));
    // Immediate destruction must take the camera off the list before the next line reads it, or
    // the list would hold a dangling pointer.
    Object::DestroyImmediate(c->sceneObject());
    EXPECT_THAT(Camera::allCameras(), ElementsAre(b, a));
}

TEST_F(CameraTest, TheScreenRefusesWhatItCannotHaveAndReportsOnlyRealChanges)
{
    int changes = 0;
    Screen::resolutionChanged().Add([&changes] { ++changes; });
    Screen::SetDpi(320);
    // A refused size is refused whole: the valid height of 50 is not taken either, and the height
    // stays 100.
    Screen::SetResolution(0, 50);
    Screen::SetDpi(0);
    // NaN needs its own case because every ordered comparison with it is false, so a plain test
    // for values of zero or below would let it pass.
    Screen::SetDpi(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Screen::width(), 200);
    EXPECT_EQ(Screen::height(), 100);
    EXPECT_EQ(Screen::dpi(), 320);
    EXPECT_EQ(log_.Count(LogType::Warning), 3);
    EXPECT_EQ(changes, 1); // the one accepted change of density

    // Setting the current size again raises no event. Only 640 by 480 does, which brings the count
    // from 1 to 2.
    Screen::SetResolution(200, 100); // as it is
    Screen::SetResolution(640, 480);
    EXPECT_EQ(changes, 2);
}

} // namespace

TEST_F(CameraTest, CamerasAreListedByDepthAndTheMainCameraIsTheFirstTaggedOneInThatOrder)
{
    Camera* a = MakeCamera("A");
    Camera* b = MakeCamera("B");
    Camera* c = MakeCamera("C");
    // Depths are assigned after the cameras were enabled, so the list has to reflect later changes
    // and not only the depth at enabling time.
    a->depth = 2;
    b->depth = -1;
    c->depth = 2; // same depth as a, enabled later: after a
    EXPECT_THAT(Camera::allCameras(), ElementsAre(b, a, c));

    // B comes first in the list but has no tag, so the search for the main camera passes over it
    // to A.
    a->sceneObject()->SetTag("MainCamera");
    c->sceneObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), a);
    // Depth 1 moves C between B at -1 and A at 2, and the main camera changes with it although no
    // tag did.
    c->depth = 1;
    EXPECT_EQ(Camera::main(), c);
    EXPECT_THAT(Camera::allCameras(), ElementsAre(b, c, a));
}

TEST_F(CameraTest, TheViewportRectPlacesTheProjectionOnItsPartOfTheScreen)
{
    Camera* camera = MakeCamera("Camera");
    const Transform* t = camera->transform();
    camera->fieldOfView = 90;
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f}; // the right half: 100 x 100 pixels, aspect 1
    EXPECT_EQ(camera->pixelRect(), Rect(100, 0, 100, 100));
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);

    const Vector3 ahead = t->position() + t->forward() * 10.0f;
    // With aspect 1 the view spans 10 units each way at distance 10, so the corner lies 10 to the
    // right here, not 20 as on the full screen.
    const Vector3 corner = ahead + t->right() * 10.0f + t->up() * 10.0f;
    EXPECT_TRUE(MathTest::Near(camera->WorldToViewportPoint(corner), {1, 1, 10}));
    // The centre of the view is pixel 100 + 0.5 * 100 = 150 across, because the rect's left edge
    // is added to the scaled viewport position.
    EXPECT_TRUE(MathTest::Near(camera->WorldToScreenPoint(ahead), {150, 50, 10}, 1e-3f));
    // The way back: pixel (200, 100) is the top right corner of the rect, and depth 10 restores
    // the world point projected above.
    EXPECT_TRUE(MathTest::Near(ScreenToWorldPoint(*camera, {200, 100, 10}), corner, 1e-3f));

    // Across, 0.75 to 1.75 is cut to 0.75 to 1, which is pixels 150 to 200. Upwards, -1 to 0.5 is
    // cut to 0 to 0.5, which is pixels 0 to 50.
    camera->rect = {0.75f, -1.0f, 1.0f, 1.5f}; // cut off at the screen's edges
    EXPECT_EQ(camera->pixelRect(), Rect(150, 0, 50, 50));
}

TEST_F(CameraTest, TheNewSettingsAreReadFromContentByName)
{
    Camera* camera = MakeCamera("Camera");
    // Covers each form of value the new fields take: an array for the colour, an object for the
    // rect, a name for the enum, and a plain number and a boolean.
    const auto fields = nlohmann::json::parse(R"({
        "backgroundColor": [0.25, 0.5, 0.75, 1], "depth": -2,
        "rect": {"x": 0.1, "y": 0.2, "width": 0.3, "height": 0.4},
        "renderingPath": "Deferred", "useOcclusionCulling": false
    })");
    EXPECT_TRUE(Reflection::ReadFields(*camera, fields, {}));
    EXPECT_EQ(camera->backgroundColor, Color(0.25f, 0.5f, 0.75f, 1));
    EXPECT_FLOAT_EQ(camera->depth, -2);
    EXPECT_EQ(camera->rect, Rect(0.1f, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(camera->renderingPath, RenderingPath::Deferred);
    EXPECT_FALSE(camera->useOcclusionCulling);
}
