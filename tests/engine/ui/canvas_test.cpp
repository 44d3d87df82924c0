/*
 * Checks where canvases place themselves and how screen points are carried back onto their
 * rectangles. An overlay canvas takes the screen's pixels as its world, while a camera canvas is
 * fitted to its camera's view, so the tests compare corners directly for the first and through
 * WorldToScreenPoint for the second. Nested canvases are checked for the root and the sorting
 * canvas they resolve to. The last two tests share one table of points and run it through an
 * overlay and through a tilted rectangle before a camera.
 */
#include "ui_fixture.h"

#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"

using namespace Engine;
using UiTest::Layout;
using UiTest::Near;

namespace {

class CanvasTest : public UiTest::UiFixture {
protected:
    // The expected pixels and centres below are worked out from this size.
    void SetUp() override { Screen::SetResolution(200, 100); }

    Canvas* MakeCanvas(const std::string& name, Transform* parent = nullptr)
    {
        return MakeRect(name, parent)->sceneObject()->AddComponent<Canvas>();
    }
    Camera* MakeCamera(const Vector3& position, const Vector3& euler)
    {
        SceneObject* object = SceneObject::Create("Camera");
        object->transform()->SetPosition(position);
        object->transform()->SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }
    // Gives null if the canvas sits on a plain transform, which adding a Canvas is expected to
    // rule out.
    static RectTransform* RectOf(const Canvas* canvas) { return dynamic_cast<RectTransform*>(canvas->transform()); }
};

TEST_F(CanvasTest, AnOverlayCanvasCoversTheScreenInPixelsAndFollowsItsSize)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rect = RectOf(canvas);
    EXPECT_TRUE(Near(rect->rect().size(), {200, 100}));
    // Corner 0 is the lower left and corner 2 the upper right, so these two fix the whole
    // rectangle. No frame has been stepped yet: a new canvas is already in place.
    EXPECT_TRUE(MathTest::Near(rect->GetWorldCorners()[0], {0, 0, 0}));
    EXPECT_TRUE(MathTest::Near(rect->GetWorldCorners()[2], {200, 100, 0}));
    EXPECT_EQ(rect->drivenByObject(), canvas);
    EXPECT_EQ(rect->drivenProperties(), DrivenTransformProperties::All);

    Screen::SetResolution(640, 480);
    Step();
    EXPECT_TRUE(MathTest::Near(rect->GetWorldCorners()[2], {640, 480, 0}));

    // Disabling the canvas must hand the rectangle back, with no driver and no driven properties
    // left on it.
    canvas->SetEnabled(false);
    EXPECT_EQ(rect->drivenByObject(), nullptr);
    EXPECT_EQ(rect->drivenProperties(), DrivenTransformProperties::None);

    // A canvas makes a plain object a UI object.
    SceneObject* plain = SceneObject::Create("Plain");
    plain->AddComponent<Canvas>();
    // The transform is asked for after the canvas is added, since it has to be a RectTransform by
    // then. Its position is the centre of the 640 x 480 screen set above.
    ASSERT_NE(dynamic_cast<RectTransform*>(plain->transform()), nullptr);
    EXPECT_TRUE(MathTest::Near(plain->transform()->position(), {320, 240, 0}));
}

// The pixels follow from the viewport: a left edge of 0.5 and a width of 0.5 on a screen 200 wide
// start at 100 and span 100.
struct CameraCase {
    const char* name;
    bool orthographic;
    Rect viewport;
    Rect pixels; // what the viewport covers of the 200 x 100 screen
};

TEST_F(CanvasTest, ACameraCanvasFillsTheCamerasViewAtThePlaneDistance)
{
    const CameraCase cases[] = {
        {"perspective, whole screen", false, {0, 0, 1, 1}, {0, 0, 200, 100}},
        {"orthographic, right half", true, {0.5f, 0, 0.5f, 1}, {100, 0, 100, 100}},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Moved and turned about two axes, so that a canvas which ignored the camera's position or
        // rotation would miss the corners.
        Camera* camera = MakeCamera({1, 2, 3}, {10, 30, 0});
        camera->orthographic = c.orthographic;
        camera->rect = c.viewport;
        Canvas* canvas = MakeCanvas("Canvas");
        canvas->renderMode = RenderMode::ScreenSpaceCamera;
        canvas->worldCamera = camera;
        canvas->planeDistance = 10;
        Step();
        const std::array<Vector3, 4> corners = RectOf(canvas)->GetWorldCorners();
        // The corners run from the lower left by way of the upper left, as GetWorldCorners() gives
        // them. The third number is the depth before the camera, which must equal planeDistance.
        const Vector3 expected[] = {{c.pixels.xMin(), c.pixels.yMin(), 10},
                                    {c.pixels.xMin(), c.pixels.yMax(), 10},
                                    {c.pixels.xMax(), c.pixels.yMax(), 10},
                                    {c.pixels.xMax(), c.pixels.yMin(), 10}};
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(MathTest::Near(camera->WorldToScreenPoint(corners[static_cast<std::size_t>(i)]), expected[i], 2e-3f))
                << "corner " << i;
        EXPECT_TRUE(MathTest::SameRotation(RectOf(canvas)->rotation(), camera->transform()->rotation()));

        // Without its camera it is laid out, and drawn, as an overlay.
        Object::DestroyImmediate(camera->sceneObject());
        Step();
        EXPECT_EQ(canvas->drawingCamera(), nullptr);
        EXPECT_TRUE(MathTest::Near(RectOf(canvas)->GetWorldCorners()[0], {0, 0, 0}, 1e-3f));
        EXPECT_TRUE(MathTest::Near(RectOf(canvas)->GetWorldCorners()[2], {200, 100, 0}, 1e-3f));
        // Leaves neither canvas nor camera behind for the next case.
        Object::DestroyImmediate(canvas->sceneObject());
    }
}

TEST_F(CanvasTest, NestedCanvasesFindTheirNearestRootAndSortingCanvas)
{
    Canvas* root = MakeCanvas("Root");
    RectTransform* panel = MakeRect("Panel", root->transform());
    Canvas* nested = MakeCanvas("Nested", panel);
    Canvas* overriding = MakeCanvas("Overriding", nested->transform());
    overriding->overrideSorting = true;
    RectTransform* leaf = MakeRect("Leaf", overriding->transform());

    EXPECT_EQ(Canvas::FindNearest(leaf->sceneObject()), overriding);
    EXPECT_EQ(Canvas::FindNearest(panel->sceneObject()), root);
    EXPECT_EQ(overriding->parentCanvas(), nested);
    EXPECT_EQ(overriding->rootCanvas(), root);
    EXPECT_TRUE(root->isRootCanvas());
    EXPECT_FALSE(nested->isRootCanvas());
    // Without the override, Nested passes its sorting on to the root, whereas Overriding stops the
    // search at itself.
    EXPECT_EQ(nested->sortingCanvas(), root);
    EXPECT_EQ(overriding->sortingCanvas(), overriding);
    // Only a root canvas drives its rectangle.
    EXPECT_EQ(RectOf(nested)->drivenByObject(), nullptr);

    // A disabled canvas no longer counts in the search upwards: Nested becomes a root, and Panel,
    // which had Root alone above it, finds no canvas.
    root->SetEnabled(false);
    EXPECT_TRUE(nested->isRootCanvas());
    EXPECT_EQ(overriding->rootCanvas(), nested);
    EXPECT_EQ(Canvas::FindNearest(panel->sceneObject()), nullptr);
}

// The local point serves twice: the screen point is built from it, and the conversion back must
// return it.
struct ScreenPointCase {
    Vector2 local; // a point of the rectangle, in its own space
    bool inside;
};

// A 60 x 40 rectangle, centred 20 right and 10 up of its canvas's centre; its lower and left
// edges belong to it, its upper and right ones do not.
const ScreenPointCase kScreenPoints[] = {
    {{0, 0}, true}, {{-30, -20}, true}, {{29, 19}, true}, {{30, 0}, false}, {{0, 20}, false}, {{-80, 5}, false},
};

TEST_F(CanvasTest, ScreenPointsMeetTheRectangleOfAnOverlayCanvas)
{
    Canvas* canvas = MakeCanvas("Canvas");
    RectTransform* rect = MakeRect("Rect", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 40}, {20, 10}});
    rect->SetLocalPosition({20, 10, -35}); // any depth is met
    for (const ScreenPointCase& c : kScreenPoints) {
        SCOPED_TRACE(c.local.ToString());
        // Canvas centre, plus the rectangle's offset, plus the local point: (-30, -20) lies at
        // (90, 40) on the screen.
        const Vector2 screen{100 + 20 + c.local.x, 50 + 10 + c.local.y};
        Vector2 local;
        // This must succeed for the points outside too, since the rectangle's plane is met and not
        // its area: (-80, 5) converts and is then not contained. The null camera stands for an
        // overlay, where screen and world x and y are the same.
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen, nullptr, local));
        EXPECT_TRUE(Near(local, c.local));
        Vector3 world;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, screen, nullptr, world));
        EXPECT_TRUE(MathTest::Near(world, {screen.x, screen.y, -35}));
        EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*rect, screen, nullptr), c.inside);
    }

    // Turned edge-on to the screen, the rectangle is met nowhere.
    rect->SetLocalEulerAngles({0, 90, 0});
    // Starts away from zero, so the check below proves that a failed call writes zero to the
    // result. The point asked for is the rectangle's own centre, so the angle alone makes it fail.
    Vector3 world{1, 1, 1};
    EXPECT_FALSE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {120, 60}, nullptr, world));
    EXPECT_EQ(world, Vector3::zero);
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(*rect, {120, 60}, nullptr));
}

TEST_F(CanvasTest, ScreenPointsMeetATiltedRectangleOfACameraCanvas)
{
    Camera* camera = MakeCamera({1, 2, 3}, {10, 30, 0});
    Canvas* canvas = MakeCanvas("Canvas");
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    canvas->planeDistance = 10;
    RectTransform* rect = MakeRect("Rect", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, 40}, {20, 10}});
    rect->SetLocalEulerAngles({0, 30, 0});
    // Lays the canvas out before the camera, so it must come before the rectangle's world points
    // are read.
    Step();
    for (const ScreenPointCase& c : kScreenPoints) {
        SCOPED_TRACE(c.local.ToString());
        // Goes round in a circle: from the local point to the world, on to the screen, and back to
        // both through the utility.
        const Vector3 world = rect->TransformPoint({c.local.x, c.local.y, 0});
        const Vector3 screen = camera->WorldToScreenPoint(world);
        Vector2 local;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, {screen.x, screen.y}, camera, local));
        EXPECT_TRUE(Near(local, c.local, 0.05f));
        Vector3 met;
        ASSERT_TRUE(RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {screen.x, screen.y}, camera, met));
        EXPECT_TRUE(MathTest::Near(met, world, 2e-3f));
        // Points right on an edge are left out: rounding decides them.
        if (c.local.x != 30 && c.local.y != 20 && c.local.x != -30 && c.local.y != -20) {
            // Of the six points, (0, 0) and (29, 19) inside and (-80, 5) outside get this far.
            EXPECT_EQ(RectTransformUtility::RectangleContainsScreenPoint(*rect, {screen.x, screen.y}, camera), c.inside);
        }
    }
}

} // namespace
