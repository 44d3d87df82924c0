/*
 * Checks the components that fit colliders, widgets, sprites and panels to a target rectangle. The
 * work has two halves: GetTargetRect turns a widget, panel, camera or container into a rectangle,
 * and Apply fits the component to it at the moments its flags pick. A counting subclass isolates
 * the moments and the rectangle, and the real components are then checked for what they write. The
 * Stretch helper does the authoring, pointing each component at a common target unless the test
 * says otherwise.
 */
#include "ui/framework/widgets/stretching/ui_stretch_box_collider.h"
#include "ui/framework/widgets/stretching/ui_stretch_box_collider_2d.h"
#include "ui/framework/widgets/stretching/ui_stretch_panel.h"
#include "ui/framework/widgets/stretching/ui_stretch_sliced_sprite.h"
#include "ui/framework/widgets/stretching/ui_stretch_sphere_collider.h"
#include "ui/framework/widgets/stretching/ui_stretch_widget.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/sprite_widget.h"
#include "engine/ui/widgets/ui_camera.h"
#include "engine/ui/widgets/ui_root.h"
#include "engine/ui/widgets/widget_fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace Qor::Legacy::WidgetExtensions::UI::Stretching;
using Engine::Widgets::Widget;

constexpr float kTolerance = 1e-3f;

// Counts its applications instead of sizing anything.
class CountingStretch : public AbstractStretchComponent {
    // RTTR needs the base named here to see this test type as an AbstractStretchComponent.
    RTTR_ENABLE(AbstractStretchComponent)
public:
    int applies = 0;
    void Apply() override { ++applies; }
};

// x and y are the lower left corner, not the centre, so a rectangle centred on the origin has
// negative ones.
void ExpectRect(const Engine::Rect& rect, float x, float y, float width, float height)
{
    EXPECT_NEAR(rect.x, x, kTolerance);
    EXPECT_NEAR(rect.y, y, kTolerance);
    EXPECT_NEAR(rect.width, width, kTolerance);
    EXPECT_NEAR(rect.height, height, kTolerance);
}

// The target: a 100 x 40 widget centred at (30, 10), so its rectangle is (-20, -10, 100, 40)
// from a component at the origin.
class StretchComponentsTest : public WidgetTest::WidgetFixture {
protected:
    // The root is static, so it is cleared on both sides and no test measures in the units of
    // another's root.
    void SetUp() override { Qor::Legacy::WidgetExtensions::UI::UIBase::SetRoot(nullptr); }
    void TearDown() override { Qor::Legacy::WidgetExtensions::UI::UIBase::SetRoot(nullptr); }

    // Authored on an inactive object, so the wake and enable see the fields.
    template <class T>
    T* Stretch(Engine::SceneObject* object, std::function<void(T&)> author = nullptr)
    {
        object->SetActive(false);
        auto* stretch = object->AddComponent<T>();
        stretch->widgetContainer = target_;
        if (author)
            author(*stretch);
        object->SetActive(true);
        return stretch;
    }
    Engine::SceneObject* Object(const char* name, Engine::Transform* parent = nullptr)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        if (parent)
            object->SetParent(parent->sceneObject(), false);
        return object;
    }

    // Created while the fixture is constructed, so it exists before SetUp runs and is new for each
    // test.
    Widget* target_ = MakeWidget("Target", nullptr, 100, 40, {30.0f, 10.0f, 0.0f});
};

// With the default flags, a stretch measures its target at each enable and not in between. The
// counter and the box sit on the same object and so see the same enables: one shows how often, the
// other with what size.
TEST_F(StretchComponentsTest, WithEnableOnlyItSizesOncePerEnable)
{
    Engine::SceneObject* object = Object("Touch");
    object->AddComponent<Engine::BoxCollider>();
    object->SetActive(false);
    auto* counting = object->AddComponent<CountingStretch>();
    auto* box = object->AddComponent<UIStretchBoxCollider>();
    counting->widgetContainer = target_;
    box->widgetContainer = target_;
    object->SetActive(true);
    EXPECT_NEAR(box->boxCollider->size.x, 100.0f, kTolerance);
    const int first = counting->applies;
    EXPECT_EQ(first, 1);

    target_->SetWidth(200);
    // Three frames pass with the wider target, and neither the count nor the collider follows it.
    Frames(3);
    EXPECT_EQ(counting->applies, first);
    EXPECT_NEAR(box->boxCollider->size.x, 100.0f, kTolerance) << "the target moved after the enable";

    // A new enable takes up the change, so the box goes from 100 to 200.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(counting->applies, first + 1);
    EXPECT_NEAR(box->boxCollider->size.x, 200.0f, kTolerance);
}

// Wake and Frame without Enable give one application at activation and one for each of the two
// frames, so 1 + 2 = 3. SetStyle adds a fourth without waiting for a frame.
TEST_F(StretchComponentsTest, TheApplyFlagsPickTheMoments)
{
    Engine::SceneObject* object = Object("Touch");
    auto* counting = Stretch<CountingStretch>(
        object, [](CountingStretch& s) { s.applyFlag = AbstractStretchComponent::Wake | AbstractStretchComponent::Frame; });
    EXPECT_EQ(counting->applies, 1) << "on wake, not on enable";
    Frames(2);
    EXPECT_EQ(counting->applies, 3);
    counting->SetStyle(StretchStyle::Vertical);
    EXPECT_EQ(counting->applies, 4) << "a new style applies at once";
    // All the moments asked for must be among the flags. Wake is set but Enable is not, so the
    // answer is false.
    EXPECT_FALSE(counting->ShouldApply(AbstractStretchComponent::Wake | AbstractStretchComponent::Enable));
}

// A clip region is stored as centre and size, and the target as corner and size: 10 - 400 / 2 =
// -190 and 20 - 300 / 2 = -130. Paddings widen the result, so 5 on both sides moves the left edge
// to -195 and makes the width 410.
TEST_F(StretchComponentsTest, AClippingPanelGivesItsClipRegionThenThePaddings)
{
    auto* panel = Object("Panel")->AddComponent<Engine::Widgets::Panel>();
    panel->clipping = true;
    panel->baseClipRegion = {10.0f, 20.0f, 400.0f, 300.0f};
    auto* stretch = Stretch<CountingStretch>(Object("Touch"), [&](CountingStretch& s) {
        s.widgetContainer = nullptr;
        s.panelContainer = panel;
    });
    Engine::Rect rect;
    ASSERT_TRUE(stretch->GetTargetRect(rect));
    ExpectRect(rect, -190.0f, -130.0f, 400.0f, 300.0f);
    stretch->paddingLeft = 5.0f;
    stretch->paddingRight = 5.0f;
    ASSERT_TRUE(stretch->GetTargetRect(rect));
    ExpectRect(rect, -195.0f, -130.0f, 410.0f, 300.0f);
}

// Without a root one unit is a pixel, and the 1920 × 1080 screen is centred on the origin. A root
// fixed at 720 high scales by 720 / 1080, so the width becomes 1920 × 2 / 3 = 1280.
TEST_F(StretchComponentsTest, APanelThatDoesNotClipGivesTheScreenInUiUnits)
{
    Engine::Screen::SetResolution(1920, 1080);
    auto* panel = Object("Panel")->AddComponent<Engine::Widgets::Panel>();
    // The widget container is still set here, so the result also shows that a panel comes before
    // it.
    auto* loose = Stretch<CountingStretch>(Object("Loose"), [&](CountingStretch& s) { s.panelContainer = panel; });
    Engine::Rect rect;
    ASSERT_TRUE(loose->GetTargetRect(rect));
    ExpectRect(rect, -960.0f, -540.0f, 1920.0f, 1080.0f);

    Engine::SceneObject* rootObject = Object("UI Root");
    auto* root = rootObject->AddComponent<Engine::Widgets::UiRoot>();
    root->scalingStyle = Engine::Widgets::UiRootScaling::Constrained;
    root->manualHeight = 720;
    // The object has to stand below the root, since that is where the component gets its units
    // from.
    auto* rooted = Stretch<CountingStretch>(Object("Rooted", rootObject->transform()),
                                            [&](CountingStretch& s) { s.panelContainer = panel; });
    ASSERT_TRUE(rooted->GetTargetRect(rect));
    ExpectRect(rect, -640.0f, -360.0f, 1280.0f, 720.0f);
}

// The camera's view has the same size as the screen, but without a root it starts at the corner
// (0, 0) instead of being centred. Under the root it is both scaled to 1280 × 720 and centred.
TEST_F(StretchComponentsTest, TheUiCameraGivesItsViewInUiUnitsCentredUnderARoot)
{
    Engine::Screen::SetResolution(1920, 1080);
    auto* camera = Object("UI Camera")->AddComponent<Engine::Camera>();
    auto* loose = Stretch<CountingStretch>(Object("Loose"), [&](CountingStretch& s) {
        s.widgetContainer = nullptr;
        s.uiCamera = camera;
    });
    Engine::Rect rect;
    ASSERT_TRUE(loose->GetTargetRect(rect));
    ExpectRect(rect, 0.0f, 0.0f, 1920.0f, 1080.0f); // in pixels without a root

    Engine::SceneObject* rootObject = Object("UI Root");
    auto* root = rootObject->AddComponent<Engine::Widgets::UiRoot>();
    root->scalingStyle = Engine::Widgets::UiRootScaling::Constrained;
    root->manualHeight = 720;
    auto* rooted = Stretch<CountingStretch>(Object("Rooted", rootObject->transform()), [&](CountingStretch& s) {
        s.widgetContainer = nullptr;
        s.uiCamera = camera;
    });
    ASSERT_TRUE(rooted->GetTargetRect(rect));
    ExpectRect(rect, -640.0f, -360.0f, 1280.0f, 720.0f);
}

// Unset, the camera is the UI camera that renders the object's layer, found at the wake; an
// authored one stays.
TEST_F(StretchComponentsTest, WithoutAnAuthoredCameraItTakesTheUiCameraOfItsLayer)
{
    constexpr int kUiLayer = 5;
    Engine::SceneObject* uiCameraObject = Object("UI Camera");
    auto* uiCamera = uiCameraObject->AddComponent<Engine::Camera>();
    // Bit 5 alone is set, so an object on layer 0 finds no camera at all.
    uiCamera->cullingMask = 1 << kUiLayer;
    uiCameraObject->AddComponent<Engine::Widgets::UiCamera>();
    auto* authored = Object("Other Camera")->AddComponent<Engine::Camera>();

    const auto onLayer = [&](const char* name, int layer, Engine::Camera* camera) {
        Engine::SceneObject* object = Object(name);
        // The layer must be set before the component wakes, because the search for a camera
        // happens then.
        object->SetLayer(layer);
        return Stretch<CountingStretch>(object, [camera](CountingStretch& s) {
            s.widgetContainer = nullptr;
            s.uiCamera = camera;
        });
    };
    EXPECT_EQ(onLayer("On UI", kUiLayer, nullptr)->UICamera(), uiCamera);
    EXPECT_EQ(onLayer("Elsewhere", 0, nullptr)->UICamera(), nullptr);
    EXPECT_EQ(onLayer("Authored", kUiLayer, authored)->UICamera(), authored);
}

// A spans -10 to 10 across and B spans 90 to 110, so together they are 120 wide; upwards they go
// from -5 to 55, which is 60. The relative width of 0.5 halves 120 to 60 and leaves the left edge
// at -10. Measured from Elsewhere, which lies 10 to the right, that edge is at -20.
TEST_F(StretchComponentsTest, TheWidgetsBelowAContainerAreMeasuredInTheSpaceAskedFor)
{
    Engine::Transform* content = Object("Content")->transform();
    MakeWidget("A", content, 20, 10, {0.0f, 0.0f, 0.0f});
    MakeWidget("B", content, 20, 10, {100.0f, 50.0f, 0.0f});
    Engine::Transform* elsewhere = Object("Elsewhere")->transform();
    elsewhere->SetLocalPosition({10.0f, 0.0f, 0.0f});
    auto* stretch = Stretch<CountingStretch>(Object("Touch"), [&](CountingStretch& s) {
        s.widgetContainer = nullptr;
        s.container = content;
        s.relativeSize = {0.5f, 1.0f};
    });
    Engine::Rect rect;
    ASSERT_TRUE(stretch->GetTargetRect(rect));
    ExpectRect(rect, -10.0f, -5.0f, 60.0f, 60.0f);
    ASSERT_TRUE(stretch->GetTargetRect(rect, elsewhere));
    ExpectRect(rect, -20.0f, -5.0f, 60.0f, 60.0f);
}

// The paddings go into the rectangle even when there is no source, so a padding of 3 alone gives x
// -3 and width 3. A caller must therefore go by the returned bool and not by the rectangle, as the
// collider does by keeping its size of one.
TEST_F(StretchComponentsTest, WithoutASourceThereIsNoTargetAndNothingIsSized)
{
    Engine::SceneObject* object = Object("Touch");
    auto* collider = object->AddComponent<Engine::BoxCollider>();
    auto* box = Stretch<UIStretchBoxCollider>(object, [](UIStretchBoxCollider& s) {
        s.widgetContainer = nullptr;
        s.paddingLeft = 3.0f;
    });
    Engine::Rect rect;
    EXPECT_FALSE(box->GetTargetRect(rect));
    ExpectRect(rect, -3.0f, 0.0f, 3.0f, 0.0f);
    EXPECT_EQ(collider->size, Engine::Vector3::one);
}

// The values expected on the target centred at (30, 10). An axis that the style leaves out shows
// the collider's own default.
struct StyleCase {
    const char* name;
    StretchStyle style;
    Engine::Vector2 boxSize;
    Engine::Vector2 centre;
    float radius;
};

class StretchStyleTest : public StretchComponentsTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(StretchStyleTest, FitsBoxesAndSpheresOnTheAxesOfItsStyle)
{
    const StyleCase& c = GetParam();
    Engine::SceneObject* object = Object("Touch");
    auto* box = object->AddComponent<Engine::BoxCollider>();
    // A depth of 7 shows that fitting replaces x and y of the centre and leaves z alone.
    box->center = {0.0f, 0.0f, 7.0f};
    auto* sphere = object->AddComponent<Engine::SphereCollider>();
    sphere->center = {0.0f, 0.0f, 7.0f};
    Stretch<UIStretchBoxCollider>(object, [&](UIStretchBoxCollider& s) { s.style = c.style; });
    // This call switches the object off and on, so the box stretch added above applies a second
    // time. The result must be the same, since each fit starts from the target and not from the
    // last size.
    Stretch<UIStretchSphereCollider>(object, [&](UIStretchSphereCollider& s) { s.style = c.style; });

    EXPECT_NEAR(box->size.x, c.boxSize.x, kTolerance);
    EXPECT_NEAR(box->size.y, c.boxSize.y, kTolerance);
    EXPECT_NEAR(box->size.z, 1.0f, kTolerance);
    EXPECT_NEAR(box->center.x, c.centre.x, kTolerance);
    EXPECT_NEAR(box->center.y, c.centre.y, kTolerance);
    EXPECT_NEAR(box->center.z, 7.0f, kTolerance);
    EXPECT_NEAR(sphere->radius, c.radius, kTolerance);
    EXPECT_NEAR(sphere->center.x, c.centre.x, kTolerance);
    EXPECT_NEAR(sphere->center.y, c.centre.y, kTolerance);
    EXPECT_NEAR(sphere->center.z, 7.0f, kTolerance);
}

// A sphere takes half the side its style uses: 100 / 2 = 50 for Horizontal and Both, 40 / 2 = 20
// for Vertical and BasedOnHeight. BasedOnHeight also makes the box 40 wide, a square of the
// target's height. The two ratio-keeping styles leave colliders untouched, as None does.
INSTANTIATE_TEST_SUITE_P(
    Styles, StretchStyleTest,
    ::testing::Values(StyleCase{"None", StretchStyle::None, {1.0f, 1.0f}, {0.0f, 0.0f}, 0.5f},
                      StyleCase{"Horizontal", StretchStyle::Horizontal, {100.0f, 1.0f}, {30.0f, 0.0f}, 50.0f},
                      StyleCase{"Vertical", StretchStyle::Vertical, {1.0f, 40.0f}, {0.0f, 10.0f}, 20.0f},
                      StyleCase{"Both", StretchStyle::Both, {100.0f, 40.0f}, {30.0f, 10.0f}, 50.0f},
                      StyleCase{"BasedOnHeight", StretchStyle::BasedOnHeight, {40.0f, 40.0f}, {30.0f, 10.0f}, 20.0f},
                      StyleCase{"FillKeepingRatio", StretchStyle::FillKeepingRatio, {1.0f, 1.0f}, {0.0f, 0.0f}, 0.5f},
                      StyleCase{"FitInternalKeepingRatio", StretchStyle::FitInternalKeepingRatio, {1.0f, 1.0f},
                                {0.0f, 0.0f}, 0.5f}),
    [](const ::testing::TestParamInfo<StyleCase>& param) { return std::string(param.param.name); });

// Unlike a collider, a widget is moved even when its style sizes nothing. Its size of 50 × 20
// stays and its centre goes to the target's.
TEST_F(StretchComponentsTest, AStretchWidgetOfStyleNoneKeepsItsSizeAtTheTargetsCentre)
{
    Engine::Transform* parent = Object("Parent")->transform();
    auto* widget = MakeWidget("Button", parent, 50, 20);
    auto* stretch = Stretch<UIStretchWidget>(widget->sceneObject(), [](UIStretchWidget& s) { s.style = StretchStyle::None; });
    EXPECT_EQ(widget->width(), 50);
    EXPECT_EQ(widget->height(), 20);
    EXPECT_NEAR(widget->transform()->localPosition().x, 30.0f, kTolerance);
    EXPECT_NEAR(widget->transform()->localPosition().y, 10.0f, kTolerance);

    // The target is now measured from a widget that has already moved, so a second application
    // must not add the offset again.
    stretch->ApplyStretch();
    EXPECT_NEAR(widget->transform()->localPosition().x, 30.0f, kTolerance) << "applied again, it stays";

    stretch->SetStyle(StretchStyle::Both);
    EXPECT_EQ(widget->width(), 100);
    EXPECT_EQ(widget->height(), 40);
    // The width of 100 is the one Both left behind, not a newly fitted one.
    stretch->SetStyle(StretchStyle::FitInternalKeepingRatio);
    EXPECT_EQ(widget->width(), 100) << "kept, and centred as for None";
    EXPECT_NEAR(widget->transform()->localPosition().x, 30.0f, kTolerance);
}

// The left and right margins widen -20 and 100 to -24 and 110. Upwards, -10 less the top margin of
// 2 gives -12, and both margins raise 40 to 45. The sprite is fitted through its scale, not its
// width and height.
TEST_F(StretchComponentsTest, ASlicedSpriteTakesItsTopMarginOffTheBottomEdge)
{
    Engine::SceneObject* object = Object("Frame");
    object->transform()->SetLocalPosition({0.0f, 0.0f, 4.0f});
    object->AddComponent<Engine::Widgets::SpriteWidget>();
    Stretch<UIStretchSlicedSprite>(object, [](UIStretchSlicedSprite& s) {
        s.marginTop = 2.0f;
        s.marginBottom = 3.0f;
        s.marginLeft = 4.0f;
        s.marginRight = 6.0f;
    });
    // r widened to (-24, -12, 110, 45); the centre pivot places it by half the scale.
    const Engine::Vector3 scale = object->transform()->localScale();
    EXPECT_NEAR(scale.x, 110.0f, kTolerance);
    EXPECT_NEAR(scale.y, 45.0f, kTolerance);
    EXPECT_NEAR(scale.z, 1.0f, kTolerance);
    const Engine::Vector3 position = object->transform()->localPosition();
    // Half the scale is taken off across, -24 - 55 = -79, and added upwards, -12 + 22.5 = 10.5.
    // The depth of 4 stays as authored.
    EXPECT_NEAR(position.x, -79.0f, kTolerance);
    EXPECT_NEAR(position.y, 10.5f, kTolerance);
    EXPECT_NEAR(position.z, 4.0f, kTolerance);
}

// A missing collider is reported in the log and the component carries on without sizing. With one
// present, the size comes from the target and the offset holds its centre, 10 upwards.
TEST_F(StretchComponentsTest, A2DBoxWithoutItsColliderSaysSo)
{
    Engine::SceneObject* object = Object("Touch");
    Stretch<UIStretchBoxCollider2D>(object);
    EXPECT_TRUE(log_.Contains("There is not BoxCollider2D component on this game object."));

    Engine::SceneObject* other = Object("Touch2D");
    // The collider is added before the stretch, so it is there to be found when the component
    // wakes.
    auto* collider = other->AddComponent<Engine::BoxCollider2D>();
    Stretch<UIStretchBoxCollider2D>(other);
    EXPECT_NEAR(collider->size.x, 100.0f, kTolerance);
    EXPECT_NEAR(collider->offset.y, 10.0f, kTolerance);
}

// The region holds its centre in x and y and its size in z and w. Horizontal therefore writes x
// and z, 30 and 100, and leaves y and w at the panel's own values.
TEST_F(StretchComponentsTest, APanelsClipRegionFollowsTheTarget)
{
    Engine::SceneObject* object = Object("Scroll");
    auto* panel = object->AddComponent<Engine::Widgets::Panel>();
    Stretch<UIStretchPanel>(object, [](UIStretchPanel& s) { s.style = StretchStyle::Horizontal; });
    EXPECT_NEAR(panel->baseClipRegion.x, 30.0f, kTolerance);
    EXPECT_NEAR(panel->baseClipRegion.z, 100.0f, kTolerance);
    EXPECT_NEAR(panel->baseClipRegion.y, 0.0f, kTolerance);
    EXPECT_NEAR(panel->baseClipRegion.w, 200.0f, kTolerance) << "the authored height stays";
}

} // namespace
