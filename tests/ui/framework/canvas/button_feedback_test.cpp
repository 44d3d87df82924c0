/*
 * Checks the feedback a button gives through its CanvasEventListener: a scale tween, a colour
 * tween and a sound, each hooked to one kind of pointer event. The fixture builds an image with a
 * listener, and its helpers add a component, hand pointer events straight to the listener and move
 * time on. Tests then read the scale, the colour or the clips the silent audio backend started.
 * Components are configured while the button is inactive, and time moves only through the steps a
 * test makes.
 */
#include "ui/framework/canvas/button_sound.h"
#include "ui/framework/canvas/canvas_event_listener.h"
#include "ui/framework/canvas/tween_button_color.h"
#include "ui/framework/canvas/tween_button_scale.h"

#include "engine/ui/graphic_fixture.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Qor::UI::Canvas;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Far below the smallest gap between the scales told apart here, 0.005 between 0.99 and 0.995.
constexpr float kTolerance = 1e-4f;

class ButtonFeedbackTest : public UiTest::GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        image_ = MakeGraphic<Image>("Button");
        button_ = image_->sceneObject();
        listener_ = CanvasEventListener::Get(button_);
    }

    TweenButtonScale* AddScale(EventTriggerType trigger = EventTriggerType::PointerDown)
    {
        // Set up on an inactive object, as a scene authors it, so the wake sees the fields.
        button_->SetActive(false);
        auto* tween = button_->AddComponent<TweenButtonScale>();
        tween->trigger = trigger;
        button_->SetActive(true);
        return tween;
    }

    // The whole object is switched off and on, so a tween added earlier by AddScale goes through
    // the toggle as well. Without `withSound` the component is left with no sound assigned.
    ButtonSound* AddSound(EventTriggerType type, bool withSound = true)
    {
        button_->SetActive(false);
        auto* sound = button_->AddComponent<ButtonSound>();
        sound->eventType = type;
        if (withSound) {
            auto* clip = DataAsset::Create<AudioClip>();
            clip->SetName("Tap");
            clip->length = 1.0f;
            auto* tap = DataAsset::Create<Qor::Audio::AudioObject>();
            tap->SetName("Tap");
            Qor::Audio::AudioObjectClip entry;
            entry.name = "Tap";
            entry.clip = clip;
            tap->audioClips.push_back(entry);
            sound->sound = tap;
        }
        button_->SetActive(true);
        return sound;
    }

    // The cast is to a reference, so it throws std::bad_cast if another backend is installed.
    static SilentAudioBackend& backend() { return dynamic_cast<SilentAudioBackend&>(Audio::backend()); }
    // Steps one frame so that a sound just asked for can reach the backend, then empties the
    // record, so the next call returns only newer starts. That step moves the tweens on too.
    std::vector<std::string> TakeStartedClips()
    {
        Step();
        std::vector<std::string> started = backend().StartedClips();
        backend().ClearEvents();
        return started;
    }

    // Calls the listener directly, with no raycast in between, so the listener alone decides
    // whether the event goes further.
    void Down(InputButton button = InputButton::Left)
    {
        PointerEventData data;
        data.button = button;
        listener_->OnPointerDown(data);
    }
    void Up()
    {
        PointerEventData data;
        listener_->OnPointerUp(data);
    }
    void Click()
    {
        PointerEventData data;
        listener_->OnPointerClick(data);
    }
    // Frames of a quarter second, below the engine's cap of one frame's time.
    void Advance(float seconds)
    {
        // Time is rounded up to whole quarter seconds: 0.3 leaves 0.05 after the first step and so
        // takes two, 0.5 s in all. The small limit keeps a rounding remainder from adding a step.
        for (float left = seconds; left > 1e-4f; left -= 0.25f)
            Step(0.25f);
    }
    float ScaleX() const { return button_->transform()->localScale().x; }

    Image* image_ = nullptr;
    SceneObject* button_ = nullptr;
    CanvasEventListener* listener_ = nullptr;
};

// The scale runs evenly from 1 to 0.98 in one second. Half a second gives 1 - 0.02 * 0.5 = 0.99, a
// quarter back gives 0.995, and a quarter forward gives 0.99 again; a restart from either end
// would miss these values.
TEST_F(ButtonFeedbackTest, APressReleasedHalfWayPlaysBackFromWhereItStood)
{
    TweenButtonScale* tween = AddScale();
    Down();
    Advance(0.5f);
    EXPECT_NEAR(ScaleX(), 0.99f, kTolerance) << "half of the second towards 0.98";
    Up();
    Advance(0.25f);
    EXPECT_NEAR(ScaleX(), 0.995f, kTolerance) << "back from the half-way point";
    Down();
    Advance(0.25f);
    EXPECT_NEAR(ScaleX(), 0.99f, kTolerance) << "a new press continues forward from there";
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 0.98f, kTolerance);
    Up();
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    EXPECT_EQ(tween->CurrentTween().state(), TweenState::Complete) << "kept for the next press";
}

TEST_F(ButtonFeedbackTest, OneTweenServesEveryPress)
{
    TweenButtonScale* tween = AddScale();
    Down();
    // The address is kept to show that the same tween object is still in use after twenty quick
    // presses, not one that merely looks equal.
    const Tween* first = &tween->CurrentTween();
    for (int press = 0; press < 20; ++press) {
        Advance(0.3f);
        Up();
        Advance(0.1f);
        Down();
    }
    EXPECT_EQ(&tween->CurrentTween(), first);
    Up();
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
}

// The roles are swapped here: holding the button for 5 s leaves the scale at 1, and letting go
// takes it to 0.98.
TEST_F(ButtonFeedbackTest, TheUpTriggerShowsThePressedLookWhileReleased)
{
    AddScale(EventTriggerType::PointerUp);
    Down();
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    Up();
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 0.98f, kTolerance);
}

TEST_F(ButtonFeedbackTest, AClickTriggerPlaysOnceAndStaysUntilDisabled)
{
    TweenButtonScale* tween = AddScale(EventTriggerType::PointerClick);
    Click();
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 0.98f, kTolerance);
    Down();
    Up();
    Click();
    // Half a second in, a tween started afresh would stand at 0.99, so 0.98 shows that the click
    // did not restart it.
    Advance(0.5f);
    EXPECT_NEAR(ScaleX(), 0.98f, kTolerance) << "later clicks show nothing new";
    tween->SetEnabled(false);
    // No step lies between the disabling and this check, so the rewind has to happen inside
    // SetEnabled.
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
}

TEST_F(ButtonFeedbackTest, DisablingShowsTheRestingValueEvenWhileHeldDown)
{
    TweenButtonScale* tween = AddScale();
    Down();
    Advance(0.5f);
    tween->SetEnabled(false);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    // The pointer was never released, so this also shows that the interrupted press does not go
    // on.
    Advance(5.0f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance) << "and holds it there";
}

TEST_F(ButtonFeedbackTest, TheColourTweenTintsTheGraphicOnItsObject)
{
    // The resting blue is set before the tween component is added and wakes. Half of the way from
    // blue to red then gives 0.5 in both channels.
    image_->SetColor({0.0f, 0.0f, 1.0f, 1.0f});
    button_->SetActive(false);
    auto* tween = button_->AddComponent<TweenButtonColor>();
    tween->color = {1.0f, 0.0f, 0.0f, 1.0f};
    button_->SetActive(true);
    Down();
    Advance(0.5f);
    EXPECT_NEAR(image_->color().r, 0.5f, kTolerance);
    EXPECT_NEAR(image_->color().b, 0.5f, kTolerance);
    Up();
    Advance(5.0f);
    EXPECT_NEAR(image_->color().b, 1.0f, kTolerance) << "back to the colour it rested at";
}

TEST_F(ButtonFeedbackTest, ANonInteractableListenerRunsNeitherSoundNorTween)
{
    AddScale();
    AddSound(EventTriggerType::PointerDown);
    // Switched off after both components were added, so they get their chance to hook on and it is
    // the listener that must hold the press back.
    listener_->SetInteractable(false);
    Down();
    Advance(0.5f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    EXPECT_THAT(TakeStartedClips(), IsEmpty());
}

TEST_F(ButtonFeedbackTest, TheSoundPlaysOnItsEventOnlyOnceAfterASecondWake)
{
    AddSound(EventTriggerType::PointerUp);
    Down();
    EXPECT_THAT(TakeStartedClips(), IsEmpty());
    // A pooled object hears its wake again.
    button_->BroadcastMessage("Awake");
    Up();
    // ElementsAre wants exactly one clip, so a second hook made by the repeated wake would fail
    // here.
    EXPECT_THAT(TakeStartedClips(), ElementsAre("Tap"));
}

TEST_F(ButtonFeedbackTest, NoSoundWithoutOneOrWhileDisabled)
{
    // Two sounds on one button, each silent for its own reason: the first is enabled but has
    // nothing to play, the second has a clip but is disabled. The second is disabled last, after
    // AddSound has reactivated the object.
    AddSound(EventTriggerType::PointerClick, false);
    ButtonSound* disabled = AddSound(EventTriggerType::PointerClick);
    disabled->SetEnabled(false);
    Click();
    EXPECT_THAT(TakeStartedClips(), IsEmpty());
}

TEST_F(ButtonFeedbackTest, AReturnToThePoolUnhooksAndRewinds)
{
    TweenButtonScale* tween = AddScale();
    AddSound(EventTriggerType::PointerDown);
    Down();
    Advance(0.5f);
    button_->BroadcastMessage("OnReturnedToPool");
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    // Also clears the record, so the empty result further down speaks for the second press alone.
    EXPECT_THAT(TakeStartedClips(), ElementsAre("Tap")) << "the press before the return";
    Up();
    Down();
    Advance(0.5f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    EXPECT_THAT(TakeStartedClips(), IsEmpty());
    // Paused, not killed: the component keeps its tween, rewound to the start, after the return.
    EXPECT_EQ(tween->CurrentTween().state(), TweenState::Paused);
}

TEST_F(ButtonFeedbackTest, DestroyedOwnersAreNeverCalledAndTheirTweenIsKilled)
{
    TweenButtonScale* tween = AddScale();
    ButtonSound* sound = AddSound(EventTriggerType::PointerDown);
    Down();
    Advance(0.5f);
    // A weak pointer lets the test ask about the tween after its owner is gone without keeping it
    // alive itself.
    std::weak_ptr<TweenBase> owned = tween->CurrentTween().shared_from_this();
    Object::Destroy(tween);
    Object::Destroy(sound);
    // Called for its side effects: the step gives the destroyed components a frame to go, and the
    // clip of the first press is dropped from the record.
    TakeStartedClips();
    Up();
    Down();
    Advance(0.5f);
    EXPECT_THAT(TakeStartedClips(), IsEmpty());
    EXPECT_TRUE(listener_->onPointerDown.Empty());
    EXPECT_TRUE(listener_->onPointerUp.Empty());
    // Two outcomes pass: the tween has been freed, or something still holds it but it is marked
    // killed.
    EXPECT_TRUE(owned.expired() || owned.lock()->state() == TweenState::Killed);
}

TEST_F(ButtonFeedbackTest, AColourTweenWithoutAGraphicSaysSoAndShowsNothing)
{
    // The rect has a listener and a tween but no graphic to tint. Press and release are both sent,
    // so neither direction may fail on the missing graphic.
    SceneObject* bare = MakeRect("Bare", canvas_->transform())->sceneObject();
    bare->AddComponent<TweenButtonColor>();
    PointerEventData data;
    CanvasEventListener::Get(bare)->OnPointerDown(data);
    Advance(0.5f);
    CanvasEventListener::Get(bare)->OnPointerUp(data);
    Advance(0.5f);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "nothing to tween"));
}

TEST_F(ButtonFeedbackTest, AnUnknownTriggerHooksNothingAndSaysSo)
{
    // Two different numbers are cast in, so the warnings can be told apart: 7 must be named by the
    // tween and 9 by the sound. All three pointer events follow, to show that neither component
    // hooked on to one of them.
    AddScale(static_cast<EventTriggerType>(7));
    AddSound(static_cast<EventTriggerType>(9));
    Down();
    Up();
    Click();
    Advance(0.5f);
    EXPECT_NEAR(ScaleX(), 1.0f, kTolerance);
    EXPECT_THAT(TakeStartedClips(), IsEmpty());
    EXPECT_TRUE(log_.Contains(LogType::Warning, "trigger 7"));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "kind 9"));
}

} // namespace
