/*
 * Checks conversions between world, viewport, screen and canvas coordinates, along with the bounds
 * of UI rectangles. The fixture sets a 200 x 100 screen and an overlay canvas, so expected values
 * can be read as pixels. Tests add their own cameras, because several conversions find one by tag
 * or by layer and return no value when there is none. Most cases first check that empty result and
 * then create the camera that makes the same call succeed.
 */
#include "foundation/extensions/canvas_extensions.h"
#include "foundation/extensions/rect_transform_extension.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/extensions/vector3_projection_extension.h"

#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_fixture.h"

#include <optional>

using namespace Engine;
using Qor::Extensions::CanvasExtensions;
using Qor::Extensions::RectTransformExtension;
using Qor::Extensions::SceneObjectExtension;
using Qor::Extensions::Vector3ProjectionExtension;

namespace {

using UiTest::Near;

::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected)
{
    // The tolerance is on the distance between the points, which absorbs float rounding from
    // rotations and projections.
    if (Vector3::Distance(actual, expected) <= 1e-3f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " is not near " << expected.ToString();
}

// An overlay canvas over a 200 x 100 screen: its world is the screen in pixels.
class CanvasExtensionsTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        // The 2:1 shape also sets the camera width: a half height of 5 gives 10 units of height
        // and 20 of width.
        Screen::SetResolution(200, 100);
        canvas = MakeRect("Canvas", nullptr)->sceneObject()->AddComponent<Canvas>();
    }

    // An orthographic camera looking along +z from `position`; by default it sees 20 x 10 units.
    static Camera* MakeCamera(const std::string& name, const Vector3& position, float halfHeight = 5.0f)
    {
        auto* camera = SceneObject::Create(name)->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = halfHeight;
        camera->transform()->SetPosition(position);
        return camera;
    }

    // Set anew in SetUp for each test and used as the parent of the panels.
    Canvas* canvas = nullptr;
};

TEST_F(CanvasExtensionsTest, WorldToCanvasIsTheViewportPointAboutTheCanvasCentreInCanvasUnits)
{
    const Vector3 point{5.0f, -2.5f, 10.0f}; // three quarters across, a quarter up, for a camera at the origin
    EXPECT_EQ(CanvasExtensions::WorldToCanvas(canvas, point), std::nullopt) << "no main camera";

    Camera* main = MakeCamera("Main", Vector3::zero);
    // The tag is what lets the call without a camera argument find this one.
    main->sceneObject()->SetTag("MainCamera");
    const std::optional<Vector2> byMain = CanvasExtensions::WorldToCanvas(canvas, point);
    ASSERT_TRUE(byMain);
    // The viewport point is (0.75, 0.25). Measured from the centre and scaled by the canvas size,
    // that is 0.25 × 200 = 50 and -0.25 × 100 = -25.
    EXPECT_TRUE(Near(*byMain, {50.0f, -25.0f}));

    // Ten units to the right, this camera sees the point at x = -5, a quarter across, so the
    // canvas x becomes -0.25 × 200 = -50. The result also shows that a given camera takes
    // precedence over the main one.
    const Camera* aside = MakeCamera("Aside", {10.0f, 0.0f, 0.0f});
    const std::optional<Vector2> byAside = CanvasExtensions::WorldToCanvas(canvas, point, aside);
    ASSERT_TRUE(byAside);
    EXPECT_TRUE(Near(*byAside, {-50.0f, -25.0f}));
}

TEST_F(CanvasExtensionsTest, WorldRectRunsFromTheFirstCornerToTheThirdInTheirOwnOrder)
{
    // The size is the third corner minus the first, so it may be negative. At 90 degrees the first
    // corner (-100, -50) turns to (50, -100) and the third (100, 50) to (-50, 100), giving a size
    // of (-100, 200).
    const struct {
        float turn; // about z, degrees
        Vector3 position;
        Rect expected;
    } cases[] = {
        {0.0f, {10.0f, 20.0f, 0.0f}, {-90.0f, -30.0f, 200.0f, 100.0f}},
        {90.0f, Vector3::zero, {50.0f, -100.0f, -100.0f, 200.0f}},
        {180.0f, Vector3::zero, {100.0f, 50.0f, -200.0f, -100.0f}},
    };
    for (const auto& c : cases) {
        RectTransform* rect = MakeParent(); // 200 x 100 about its centre
        rect->SetPosition(c.position);
        rect->SetRotation(Quaternion::Euler(0.0f, 0.0f, c.turn));
        EXPECT_TRUE(Near(RectTransformExtension::GetWorldRect(rect), c.expected)) << "turned " << c.turn;
    }
}

TEST_F(CanvasExtensionsTest, ScreenPointsMeetTheRectanglesPlaneThroughItsCanvas)
{
    // Has no canvas above it, and the result is then the zero vector rather than an empty
    // optional.
    RectTransform* loose = MakeParent("Loose");
    EXPECT_EQ(RectTransformExtension::ScreenPointToWorldPoint(loose, {30.0f, 40.0f}), Vector3::zero);

    RectTransform* panel = MakeRect("Panel", canvas->transform());
    // The depth of 7 sets the rectangle's plane apart from the canvas plane, so the z of the
    // result shows which one was hit.
    panel->SetAnchoredPosition3D({0.0f, 0.0f, 7.0f});
    EXPECT_TRUE(Near(RectTransformExtension::ScreenPointToWorldPoint(panel, {30.0f, 40.0f}), {30.0f, 40.0f, 7.0f}));

    panel->sceneObject()->SetLayer(5);
    EXPECT_EQ(RectTransformExtension::ViewportPointToWorldPoint(panel, {0.25f, 0.5f}), std::nullopt);
    // The camera is matched through the panel's layer: bit 5 of the mask covers layer 5. The point
    // still follows the 200 x 100 screen and not the camera's 20 x 10 units: 0.25 × 200 = 50 and
    // 0.5 × 100 = 50.
    MakeCamera("UI Camera", Vector3::zero)->cullingMask = 1 << 5;
    const std::optional<Vector3> fromViewport = RectTransformExtension::ViewportPointToWorldPoint(panel, {0.25f, 0.5f});
    ASSERT_TRUE(fromViewport);
    EXPECT_TRUE(Near(*fromViewport, {50.0f, 50.0f, 7.0f}));
}

TEST_F(CanvasExtensionsTest, WorldPointsOnARectTransformNeedACameraAndTakeTheRectanglesDepth)
{
    RectTransform* panel = MakeRect("Panel", canvas->transform());
    panel->SetAnchoredPosition3D({0.0f, 0.0f, 7.0f});
    SceneObject* target = SceneObject::Create("Target");
    target->SetLayer(8);
    target->transform()->SetPosition({30.0f, 40.0f, 5.0f});

    // No camera exists yet, so the forms that search by layer find none, whether the layer is
    // passed in or taken from the object.
    EXPECT_EQ(Vector3ProjectionExtension::WorldToPointOnRectTransform(target->transform()->position(), 8, panel),
              std::nullopt);
    EXPECT_EQ(SceneObjectExtension::WorldToPointOnRectTransform(target, panel), std::nullopt);
    // The cast selects the overload that takes a camera; a null one gives no point either.
    EXPECT_EQ(Vector3ProjectionExtension::WorldToPointOnRectTransform(target->transform()->position(),
                                                                      static_cast<const Camera*>(nullptr), panel),
              std::nullopt);

    // Sees x 0..200 and y 0..100, as the screen's pixels.
    Camera* world = MakeCamera("World Camera", {100.0f, 50.0f, -10.0f}, 50.0f);
    // Bit 8 matches the target's layer. The target lies at 30/200 across and 40/100 up the view,
    // which is pixel (30, 40), and its own depth of 5 gives way to the panel's 7.
    world->cullingMask = 1 << 8;
    const std::optional<Vector3> onPanel = SceneObjectExtension::WorldToPointOnRectTransform(target, panel);
    ASSERT_TRUE(onPanel);
    EXPECT_TRUE(Near(*onPanel, {30.0f, 40.0f, 7.0f}));

    // With an empty mask a search by layer would no longer match, so this result shows that a
    // camera passed in is used whatever its mask.
    world->cullingMask = 0;
    const std::optional<Vector3> byGiven =
        Vector3ProjectionExtension::WorldToPointOnRectTransform(target->transform()->position(), world, panel);
    ASSERT_TRUE(byGiven);
    EXPECT_TRUE(Near(*byGiven, {30.0f, 40.0f, 7.0f}));
}

TEST_F(CanvasExtensionsTest, LocalBoundsCoverTheRectanglesOnceAGraphicIsAmongThem)
{
    // The card spans -100..100 by -50..50; its badge 130..170 by -10..10, in the card's space
    // whatever the card's own place and scale.
    RectTransform* card = MakeParent("Card");
    // Neither this position nor the scale below may show in the results, which are in the card's
    // own space.
    card->SetPosition({500.0f, 0.0f, 0.0f});
    card->SetLocalScale({2.0f, 2.0f, 2.0f});
    RectTransform* badge = MakeRect("Badge", card, {.sizeDelta = {40.0f, 20.0f}, .anchoredPosition = {150.0f, 0.0f}});
    SceneObject* cardObject = card->sceneObject();
    const Bounds origin(Vector3::zero, Vector3::zero);
    EXPECT_EQ(SceneObjectExtension::GetLocalBounds(cardObject), origin) << "rectangles alone";

    // One graphic on the child is enough for the card's rectangle to count too: x runs from the
    // card's -100 to the badge's 150 + 20 = 170.
    badge->sceneObject()->AddComponent<Image>();
    const Bounds covered = SceneObjectExtension::GetLocalBounds(cardObject);
    EXPECT_TRUE(Near(covered.min(), {-100.0f, -50.0f, 0.0f}));
    EXPECT_TRUE(Near(covered.max(), {170.0f, 50.0f, 0.0f}));

    // The starting bounds are a single point at z = 9, and the flat rectangles at z = 0 stretch
    // them to a depth of 0 to 9.
    const Bounds grown = SceneObjectExtension::EncapsulateGraphicBounds(cardObject, Bounds({0.0f, 0.0f, 9.0f}, Vector3::zero));
    EXPECT_TRUE(Near(grown.min(), {-100.0f, -50.0f, 0.0f}));
    EXPECT_TRUE(Near(grown.max(), {170.0f, 50.0f, 9.0f}));

    badge->sceneObject()->SetActive(false);
    EXPECT_EQ(SceneObjectExtension::GetLocalBounds(cardObject), origin) << "the only graphic is inactive";
}

} // namespace
