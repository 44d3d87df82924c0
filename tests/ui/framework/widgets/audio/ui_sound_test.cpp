/*
 * Sends toolkit notifications to a button that carries a sound component and counts the clips that
 * the silent audio backend was asked to start. The table-driven test plays a list of notices
 * against one trigger; the remaining tests cover direct calls to Play, the disabled state and the
 * controller scheme. Each count covers the time since the one before it, so a test drains the
 * backend once after making its sound.
 */
#include "ui/framework/widgets/audio/ui_sound.h"

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"
#include "engine/ui/widgets/ui_camera.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Qor::Legacy::WidgetExtensions::UI::Audio::UISound;
using Trigger = UISound::Trigger;

// A notification as the toolkit sends it: "OnHover", "OnPress" or "OnSelect" with a value,
// "OnClick" without.
struct Notice {
    const char* message;
    bool value = false;
};

struct SoundCase {
    const char* name;
    Trigger trigger;
    bool withSound;
    std::vector<Notice> notices;
    int plays;
};

class UISoundFixture : public TestSupport::EngineTest {
protected:
    UISound* MakeSound(Trigger trigger, bool withSound)
    {
        // The new object replaces the one held by the fixture, so Send reaches the button made
        // last.
        object = Engine::SceneObject::Create("Button");
        auto* sound = object->AddComponent<UISound>();
        sound->trigger = trigger;
        // Without this block the component keeps no audio object, the case in which a trigger must
        // stay silent.
        if (withSound) {
            auto* clip = Engine::DataAsset::Create<Engine::AudioClip>();
            clip->SetName("Tap");
            clip->length = 1.0f;
            auto* tap = Engine::DataAsset::Create<Qor::Audio::AudioObject>();
            tap->SetName("Tap");
            Qor::Audio::AudioObjectClip entry;
            entry.name = "Tap";
            entry.clip = clip;
            tap->audioClips.push_back(entry);
            sound->audioObject = tap;
        }
        return sound;
    }
    // Runs a frame, then counts the started clips and clears them, so no start is counted twice.
    // The cast is to a reference: with a backend of another type it throws instead of yielding a
    // wrong count.
    int TakePlays()
    {
        Step();
        auto& backend = dynamic_cast<Engine::SilentAudioBackend&>(Engine::Audio::backend());
        const int plays = static_cast<int>(backend.StartedClips().size());
        backend.ClearEvents();
        return plays;
    }
    void Send(const Notice& notice)
    {
        if (std::string(notice.message) == "OnClick")
            object->SendMessage(notice.message);
        else
            object->SendMessage(notice.message, notice.value);
    }
    Engine::SceneObject* object = nullptr;
};

class UISoundTest : public UISoundFixture, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(UISoundTest, PlaysOnItsTrigger)
{
    const SoundCase& c = GetParam();
    MakeSound(c.trigger, c.withSound);
    // Discards whatever creating the component may have started, so the sum below belongs to the
    // notices alone.
    TakePlays();
    int plays = 0;
    for (const Notice& notice : c.notices) {
        Send(notice);
        plays += TakePlays();
    }
    EXPECT_EQ(plays, c.plays);
}

const Notice enter{"OnHover", true};
const Notice exit{"OnHover", false};
const Notice press{"OnPress", true};
const Notice release{"OnPress", false};
const Notice click{"OnClick"};
const Notice selected{"OnSelect", true};
const Notice deselected{"OnSelect", false};

// Entering and pressing count on a change of state, leaving and releasing on each notice. The
// first row shows it: enter plays, the second enter is ignored, exit resets the state and the last
// enter plays again, which makes 2. The exit row has two exits in succession and both play.
INSTANTIATE_TEST_SUITE_P(
    Triggers, UISoundTest,
    ::testing::Values(SoundCase{"OverOnceOnARepeatedEnter", Trigger::OnMouseOver, true, {enter, enter, exit, enter}, 2},
                      SoundCase{"OutOnEveryExit", Trigger::OnMouseOut, true, {enter, exit, exit}, 2},
                      SoundCase{"PressOnceOnARepeatedPress", Trigger::OnPress, true, {press, press, release, press}, 2},
                      SoundCase{"ReleaseOnEveryRelease", Trigger::OnRelease, true, {press, release, release}, 2},
                      SoundCase{"ClickOnEveryClick", Trigger::OnClick, true, {enter, press, release, click, click}, 2},
                      SoundCase{"CustomNeverOnANotification", Trigger::Custom, true,
                                {enter, exit, press, release, click, selected, deselected}, 0},
                      SoundCase{"NoAudioObjectNever", Trigger::OnClick, false, {click}, 0},
                      // The pointer's scheme: a gained selection is no hover, a lost one is.
                      SoundCase{"SelectionGainedIsNoHoverWithTheMouse", Trigger::OnMouseOver, true, {selected}, 0},
                      SoundCase{"SelectionLostIsAnExit", Trigger::OnMouseOut, true, {deselected}, 1}),
    [](const ::testing::TestParamInfo<SoundCase>& param) { return std::string(param.param.name); });

class UISoundPlayTest : public UISoundFixture {
protected:
    void TearDown() override
    {
        // The control scheme is static and outlives the test, so it is set back to the mouse even
        // when a test has failed.
        Engine::Widgets::UiCamera::SetCurrentScheme(Engine::Widgets::ControlScheme::Mouse);
        UISoundFixture::TearDown();
    }
};

TEST_F(UISoundPlayTest, CustomPlaysThroughPlayAndNothingPlaysWhileDisabled)
{
    UISound* sound = MakeSound(Trigger::Custom, true);
    TakePlays();
    sound->Play();
    EXPECT_EQ(TakePlays(), 1);
    // The trigger now matches the click sent below, so only the disabled state can be what keeps
    // it silent.
    sound->trigger = Trigger::OnClick;
    sound->SetEnabled(false);
    Send(click);
    EXPECT_EQ(TakePlays(), 0);
    MakeSound(Trigger::Custom, false)->Play();
    EXPECT_EQ(TakePlays(), 0);
}

TEST_F(UISoundPlayTest, WithTheControllerAGainedSelectionIsAHover)
{
    Engine::Widgets::UiCamera::SetCurrentScheme(Engine::Widgets::ControlScheme::Controller);
    MakeSound(Trigger::OnMouseOver, true);
    TakePlays();
    // Under the mouse scheme this same notice plays nothing. Here it also marks the button as
    // hovered, which is why the real enter that follows is silent.
    Send(selected);
    EXPECT_EQ(TakePlays(), 1);
    Send(enter);
    EXPECT_EQ(TakePlays(), 0) << "already over";
}

} // namespace
