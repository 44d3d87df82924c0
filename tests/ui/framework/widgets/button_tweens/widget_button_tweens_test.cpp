/*
 * Exercises the tweens that scale, shift or tint a button while it is pressed, hovered or dragged
 * over. Most tests send the toolkit's messages straight to the button object, advance the clock
 * and read the transform; one group puts the button under a real camera and feeds mouse frames,
 * and the tint test uses canvas pointer events. The button belongs to the fixture and starts at
 * rest, so a tween added to it takes that state as the one to return to.
 */
#include "ui/framework/widgets/button_tweens/ui_button_press_tween_scale.h"
#include "ui/framework/widgets/button_tweens/ui_button_press_tween_widget_color.h"
#include "ui/framework/widgets/button_tweens/ui_button_tween_offset.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/widgets/ui_camera.h"
#include "engine/ui/widgets/widget.h"
#include "support/engine_fixture.h"
#include "ui/framework/canvas/canvas_event_listener.h"

#include <gtest/gtest.h>

namespace {

using namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens;
using Type = AbstractUIButtonPressTween::Type;

constexpr float kTolerance = 1e-4f;

// Counts the starts that reach the tween, since a second start from the same place shows
// nothing new on the target.
class CountingScale : public UIButtonPressTweenScale {
    RTTR_ENABLE(UIButtonPressTweenScale)
public:
    int starts = 0;
    // Counts first and then forwards to the real tween, so the button still moves as it would
    // without the counter.
    void StartTween() override
    {
        ++starts;
        UIButtonPressTweenScale::StartTween();
    }
};

// A widget button on the time-scale-independent clock, notified as the toolkit's camera
// does: by message to its object.
class WidgetButtonTweensTest : public TestSupport::EngineTest {
protected:
    template <class T>
    T* Add(Type trigger = Type::OnPress)
    {
        // Authored on an inactive object, so the wake sees the trigger.
        button_->SetActive(false);
        auto* tween = button_->AddComponent<T>();
        tween->trigger = trigger;
        button_->SetActive(true);
        return tween;
    }
    void Advance(float seconds)
    {
        // Time passes in quarter-second frames, so 0.5 takes two steps and 5.0 takes twenty. A
        // duration that is no multiple of 0.25 is rounded up to the next frame, and the small
        // bound keeps a rounding remainder from adding one.
        for (float left = seconds; left > 1e-4f; left -= 0.25f)
            Step(0.25f);
    }
    void Press(bool pressed) { button_->SendMessage("OnPress", pressed); }
    void Hover(bool over) { button_->SendMessage("OnHover", over); }
    float ScaleX() const { return button_->transform()->localScale().x; }

    Engine::SceneObject* button_ = Engine::SceneObject::Create("Button");
};

TEST_F(WidgetButtonTweensTest, AScaleButtonReleasedHalfWayReturnsFromThere)
{
    Add<UIButtonPressTweenScale>();
    Press(true);
    Advance(0.5f);
    // The tween goes from 1.0 to 0.98 in one second, so half a second gives 0.99. The way back
    // runs at the same rate, 0.005 in a quarter second, and therefore reads 0.995 and not a value
    // counted from the fully pressed scale.
    EXPECT_NEAR(ScaleX(), 0.99f, kTolerance);
    Press(false);
    Advance(0.25f);
    EXPECT_NEAR(ScaleX(), 0.995f, kTolerance) << "back from the half-way scale";
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    Press(true);
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 0.98f, kTolerance) << "the same tween serves the next press";
}

TEST_F(WidgetButtonTweensTest, AHoverRepeatedWithTheSameValueStartsOnce)
{
    auto* tween = Add<CountingScale>(Type::OnHover);
    Hover(true);
    Advance(0.25f);
    Hover(true);
    EXPECT_EQ(tween->starts, 1);
    // Leaving must clear the remembered hover; otherwise the next enter would look like a repeat
    // and start nothing. Leaving itself does not add to the count.
    Hover(false);
    Hover(true);
    EXPECT_EQ(tween->starts, 2);
}

// The button under a real UI camera, so that the release asks the toolkit what is hovered: a
// 400 x 300 screen seen one UI unit per pixel, the button's 100 x 50 collider at its centre.
class HoveredButtonTweensTest : public WidgetButtonTweensTest {
protected:
    static constexpr int kUiLayer = 5;

    void SetUp() override
    {
        Engine::Screen::SetResolution(400, 300);
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("UI Camera");
        cameraObject->transform()->SetPosition({0.0f, 0.0f, -100.0f});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->orthographic = true;
        // The orthographic size is half the visible height, so 150 units match the 300-pixel
        // screen at one unit per pixel. The culling mask holds just the layer given to the button,
        // so the camera can pick its collider.
        camera->orthographicSize = 150.0f;
        camera->cullingMask = 1 << kUiLayer;
        cameraObject->AddComponent<Engine::Widgets::UiCamera>();
        button_->AddComponent<Engine::BoxCollider>()->size = {100.0f, 50.0f, 1.0f};
        button_->SetLayer(kUiLayer);
    }
    // The screen is the process's: later tests get it back as it was.
    void TearDown() override { Engine::Screen::SetResolution(width_, height_); }
    // One frame of the mouse at UI point (x, y).
    void Mouse(float x, float y, bool held)
    {
        Engine::InputFrame frame;
        // UI points are measured from the screen centre and mouse positions from its corner: (0,
        // 0) becomes (200, 150). The point (150, 0) lies outside the button, whose collider
        // reaches 50 units to each side.
        frame.mousePosition = {x + 200.0f, y + 150.0f, 0.0f};
        frame.mouseButtons = {held, false, false};
        Engine::Input::Enqueue(frame);
        Step(0.25f);
    }

    // Read while the fixture is constructed, before SetUp changes the resolution, so TearDown
    // restores the earlier size.
    const int width_ = Engine::Screen::width();
    const int height_ = Engine::Screen::height();
};

TEST_F(HoveredButtonTweensTest, ReleasedWhileTheToolkitStillReportsItHoveredItStaysPressed)
{
    Add<UIButtonPressTweenScale>(Type::OnHover);
    // The pointer hovers for a frame before it presses, and the button is let go in the third
    // frame. The assertion confirms that the toolkit still reports the hover, without which the
    // scale check would prove nothing.
    Mouse(0.0f, 0.0f, false);
    Mouse(0.0f, 0.0f, true);
    Mouse(0.0f, 0.0f, false);
    ASSERT_EQ(Engine::Widgets::UiCamera::hoveredObject(), button_);
    Advance(0.5f);
    EXPECT_NEAR(ScaleX(), 0.98f, kTolerance) << "the release over the button changes nothing";
    // Only when the pointer moves off does the hover end, and with it the pressed look.
    Mouse(150.0f, 0.0f, false);
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
}

// The hover stays with a pressed button, so only the release away from it can end the tween.
TEST_F(HoveredButtonTweensTest, ReleasedAwayFromItItSpringsBack)
{
    Add<UIButtonPressTweenScale>(Type::OnHover);
    Mouse(0.0f, 0.0f, false);
    Mouse(0.0f, 0.0f, true);
    Mouse(150.0f, 0.0f, true);
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 0.98f, kTolerance) << "still hovered while held";
    Mouse(150.0f, 0.0f, false);
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
}

TEST_F(WidgetButtonTweensTest, OnlyTheTriggersNotificationsMoveIt)
{
    Add<UIButtonPressTweenScale>(Type::OnDragOver);
    // Press and hover go to a tween that listens for drags and must leave the scale alone for a
    // whole second.
    Press(true);
    Hover(true);
    Advance(1.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    button_->SendMessage("OnDragOver", button_);
    Advance(0.5f);
    EXPECT_NEAR(ScaleX(), 0.99f, kTolerance);
    button_->SendMessage("OnDragOut", button_);
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
}

TEST_F(WidgetButtonTweensTest, AButtonDisabledMidPressIsAtRestWhenEnabledAgain)
{
    Add<UIButtonPressTweenScale>();
    Press(true);
    Advance(0.5f);
    // Disabling puts the scale back to rest instead of freezing it at 0.99. The later second makes
    // sure that the interrupted tween does not carry on.
    button_->SetActive(false);
    button_->SetActive(true);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    Advance(1.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance) << "held at rest, not resumed";
}

TEST_F(WidgetButtonTweensTest, ReturnedToItsPoolItIgnoresNotificationsUntilItWakesAgain)
{
    Add<UIButtonPressTweenScale>(Type::OnHover);
    Hover(true);
    Advance(0.5f);
    button_->SendMessage("OnReturnedToPool");
    // Checked without a step in between: returning to the pool restores the scale at once and does
    // not play the tween backwards.
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    Hover(true);
    Advance(1.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    // The wake message makes the component listen again. No leave was sent since the last hover,
    // so the tween can start only if the remembered hover was cleared.
    button_->SendMessage("Awake");
    Hover(true);
    Advance(0.5f);
    EXPECT_NEAR(ScaleX(), 0.99f, kTolerance) << "the hover state was forgotten with the pool";
}

TEST_F(WidgetButtonTweensTest, TheOffsetIsRelativeToTheRestingPosition)
{
    button_->transform()->SetLocalPosition({10.0f, 20.0f, 3.0f});
    Add<UIButtonTweenOffset>();
    Press(true);
    Advance(1.0f);
    const Engine::Vector3 pressed = button_->transform()->localPosition();
    // The offset adds 2 to x and takes 2 from y, so the resting (10, 20, 3) becomes (12, 18, 3).
    // On release the button returns to that position, not to the origin.
    EXPECT_NEAR(pressed.x, 12.0f, kTolerance);
    EXPECT_NEAR(pressed.y, 18.0f, kTolerance);
    EXPECT_NEAR(pressed.z, 3.0f, kTolerance);
    Press(false);
    Advance(1.0f);
    EXPECT_NEAR(button_->transform()->localPosition().x, 10.0f, kTolerance);
    EXPECT_NEAR(button_->transform()->localPosition().y, 20.0f, kTolerance);
}

// The colour tint answers canvas pointer events, and keeps the colours of its first wake.
TEST_F(WidgetButtonTweensTest, TheWidgetTintBlendsFromColoursRecordedOnce)
{
    auto* widget = button_->AddComponent<Engine::Widgets::Widget>();
    widget->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Engine::SceneObject* child = Engine::SceneObject::Create("Label");
    child->transform()->SetParent(button_->transform());
    auto* inner = child->AddComponent<Engine::Widgets::Widget>();
    inner->SetColor({0.0f, 0.0f, 1.0f, 1.0f});

    // The tint is added while the button is inactive, after both widgets have their colours, so
    // its first wake records red for the button and blue for the child.
    button_->SetActive(false);
    auto* tint = button_->AddComponent<UIButtonPressTweenWidgetColor>();
    tint->color = {0.0f, 1.0f, 0.0f, 1.0f};
    button_->SetActive(true);
    auto* listener = Qor::UI::Canvas::CanvasEventListener::Get(button_);
    ASSERT_NE(listener, nullptr);

    Engine::PointerEventData data;
    listener->OnPointerDown(data);
    Advance(0.5f);
    // Half-way, each widget is mixed evenly from its own colour and the green tint: the red and
    // green parts of the button are 0.5, and so is the blue of the child.
    EXPECT_NEAR(tint->Blend(), 0.5f, kTolerance);
    EXPECT_NEAR(widget->color().r, 0.5f, kTolerance);
    EXPECT_NEAR(widget->color().g, 0.5f, kTolerance);
    EXPECT_NEAR(inner->color().b, 0.5f, kTolerance);

    // Recording the colours anew here would take the half-tinted mix as the resting state, and the
    // release would then end at 0.5 red instead of 1.0.
    button_->SendMessage("Awake"); // a pooled object wakes again while tinted
    listener->OnPointerUp(data);
    Advance(5.0f);
    EXPECT_NEAR(widget->color().r, 1.0f, kTolerance);
    EXPECT_NEAR(widget->color().g, 0.0f, kTolerance);
    EXPECT_NEAR(inner->color().b, 1.0f, kTolerance);
}

} // namespace
