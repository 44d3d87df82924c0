/*
 * Runs the audio source actions against a silent backend that records starts, pauses and
 * one-shots, so the tests can check sound without any output. Two tests append an action to the
 * state machine's graph and let frames enter it; the others that run actions create them on their
 * own and call OnEnter. Audio time moves only as the tests step frames, which is why delays and
 * clip lengths are whole numbers of quarter seconds. The fixture installs a new backend and new
 * clips before each test and keeps plain pointers to them for the checks. The last test covers the
 * reflected names through which graph files reach the actions.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/audio_source_actions.h"
#include "behaviour/actions/scene_object_action.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/reflection/json_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;

// Frames of exactly 0.25 s, so that the sources' clocks land on the delays and lengths.
constexpr float kFrame = 0.25f;

// The silent output, also keeping the scale of each one-shot.
class ScaleRecordingBackend final : public Engine::SilentAudioBackend {
public:
    bool PlayOneShot(const Engine::AudioSource& source, const Engine::AudioClip& clip, float volumeScale) override
    {
        // The scale is noted before the base class takes over; forwarding is still needed, because
        // the base class records the OneShot event that the tests read through events().
        scales.push_back(volumeScale);
        return SilentAudioBackend::PlayOneShot(source, clip, volumeScale);
    }
    std::vector<float> scales;
};

class AudioSourceActionsTest : public SceneObjectActionTest {
protected:
    void SetUp() override
    {
        SceneObjectActionTest::SetUp();
        auto output = std::make_unique<ScaleRecordingBackend>();
        // The plain pointer has to be taken before the move, which leaves output empty. From then
        // on Engine::Audio owns the backend, and this pointer is good only while that backend
        // stays installed.
        backend = output.get();
        Engine::Audio::SetBackend(std::move(output));
        meow = Clip("Meow");
        purr = Clip("Purr");
        hiss = Clip("Hiss");
    }

    // The default length of one second equals four steps of kFrame, which the tests on pausing and
    // on clips at points count on.
    static Engine::AudioClip* Clip(const std::string& name, float length = 1.0f)
    {
        auto* clip = Engine::DataAsset::Create<Engine::AudioClip>();
        clip->SetName(name);
        clip->length = length;
        return clip;
    }
    // An object with a source of the clip "Meow" that is not playing.
    Engine::AudioSource* Speaker(const std::string& name = "Speaker", Engine::Vector3 position = {}) const
    {
        auto* source = Object(name, position)->AddComponent<Engine::AudioSource>();
        source->clip = meow;
        return source;
    }
    // Makes an action of the given type aimed at the object. Any engine object is accepted, so a
    // test can pass a scene object, one of its components, or null for the missing case.
    template <class A>
    static A* On(Engine::Object* object)
    {
        auto* action = Make<A>();
        action->sceneObject = Holding(object);
        return action;
    }
    // The sources made by PlayClipAtPoint.
    static std::vector<Engine::AudioSource*> ClipsAtPoints()
    {
        std::vector<Engine::AudioSource*> found;
        // The sources are recognised by the name of their object alone, so a test object called
        // "Clip at point" would be counted too.
        for (Engine::AudioSource* source : Engine::Runtime::Current().FindObjectsOfType<Engine::AudioSource>())
            if (source->sceneObject()->name() == "Clip at point")
                found.push_back(source);
        return found;
    }

    // Not owned: SetUp gives the backend itself to Engine::Audio.
    ScaleRecordingBackend* backend = nullptr;
    Engine::AudioClip* meow = nullptr;
    Engine::AudioClip* purr = nullptr;
    Engine::AudioClip* hiss = nullptr;
};

TEST_F(AudioSourceActionsTest, PlayWithADelayFinishesAtOnceAndTheSoundOutlivesTheState)
{
    State* rest = AddState(graph, "Rest");
    Param<BoolParameter>("Go", false);
    // Leads from the idle state to Rest once "Go" is true, so the test decides in which frame the
    // state with the Play action is left.
    auto* condition = AddCondition(AddTransition(idle, rest), "go", false);
    condition->flag = Ref<BoolParameter>("Go");
    auto* play = Append<Play>();
    play->sceneObject = Owner();
    play->delay = Constant<FloatParameter>(0.5f);
    Start();
    // The source has to be there before the first Step, since that is when the idle state is
    // entered and Play looks for it.
    Engine::AudioSource* source = Cat()->AddComponent<Engine::AudioSource>();
    source->clip = meow;

    Step(kFrame); // entry
    EXPECT_TRUE(RunningAction<Play>()->finished);
    // During the delay the source already counts as playing although the backend has started
    // nothing, so isPlaying alone cannot tell waiting from sounding.
    EXPECT_TRUE(source->isPlaying()) << "waiting for its start";
    EXPECT_TRUE(backend->StartedClips().empty());

    // The state is left while the sound is still waiting, so a Play that cancelled its sound on
    // exit would fail the checks below.
    Running<BoolParameter>("Go")->value = true;
    Step(kFrame);
    ASSERT_EQ(runner->currentState->name(), "Rest");
    EXPECT_TRUE(backend->StartedClips().empty()) << "a quarter second after entry";
    Step(kFrame);
    EXPECT_EQ(backend->StartedClips(), std::vector<std::string>{"Meow"}) << "half a second after entry";
    Step(kFrame);
    EXPECT_TRUE(source->isPlaying());
    // Entry is at 0 s and the next two frames bring the clock to 0.5 s, where the clip starts. The
    // one frame after that puts its position at 0.25 s; counting from entry instead would give
    // 0.75 s.
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
}

TEST_F(AudioSourceActionsTest, PauseStaysUnfinishedAndDoesNothingInLaterFrames)
{
    auto* pause = Append<Pause>();
    pause->sceneObject = Owner();
    Start();
    Engine::AudioSource* source = Cat()->AddComponent<Engine::AudioSource>();
    source->clip = meow;
    // The clip lasts four frames and the test steps four, so without looping the source could end
    // by itself and look paused.
    source->loop = true;
    source->Play();

    Step(kFrame);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(RunningAction<Pause>()->finished);

    // Resumed behind the action's back: if Pause acted in each frame, the next one would silence
    // the source again.
    source->UnPause();
    Frames(3, kFrame);
    EXPECT_TRUE(source->isPlaying()) << "the pause was not repeated";
    EXPECT_TRUE(RunningAction<Pause>()->enabled);
    EXPECT_FALSE(RunningAction<Pause>()->finished);
    // Adding up the comparisons counts the Pause events. The count also catches a repeated pause
    // that something else undid before isPlaying was read.
    int pauses = 0;
    for (const auto& event : backend->events())
        pauses += event.kind == Engine::SilentAudioBackend::Kind::Pause;
    EXPECT_EQ(pauses, 1);
}

TEST_F(AudioSourceActionsTest, PlayRandomDrawsTheClipFromTheEnginesRandomSource)
{
    Engine::AudioSource* source = Speaker();
    // The action gets the source rather than its scene object and has to find the object from it.
    auto* random = On<PlayRandom>(source); // a component stands for its object
    random->clips = {meow, purr, hiss};
    random->delay = Constant<FloatParameter>(0.0f);

    Engine::Random::InitState(42);
    // A second generator with the same seed replays the engine's sequence. The two stay in step
    // only while the action makes exactly one draw over the list per entry, so an extra draw, or
    // one over another range, breaks the comparison.
    Engine::RandomSource same(42);
    std::set<const Engine::AudioClip*> picked;
    for (int entry = 0; entry < 8; ++entry) {
        random->OnEnter();
        // The draw has to give 0, 1 or 2 to stay inside the list of three; the upper bound 3 is
        // left out.
        const Engine::AudioClip* expected = random->clips[static_cast<std::size_t>(same.Range(0, 3))].Get();
        EXPECT_EQ(source->clip.Get(), expected) << "entry " << entry;
        EXPECT_TRUE(source->isPlaying());
        EXPECT_TRUE(random->finished);
        picked.insert(source->clip.Get());
    }
    // Guards the comparison above against a sequence that happens to repeat a single clip, which
    // would prove little about the choice.
    EXPECT_EQ(picked.size(), 3u) << "the seed reaches every clip of the list";
    // With no delay each of the eight entries starts its clip at once, even though the clip of the
    // entry before has had no frame in which to end.
    EXPECT_EQ(backend->StartedClips().size(), 8u);
}

TEST_F(AudioSourceActionsTest, PlayRandomWithoutClipsSwitchesItselfOff)
{
    Engine::AudioSource* source = Speaker();
    auto* random = On<PlayRandom>(source->sceneObject());
    random->delay = Constant<FloatParameter>(0.0f);
    random->OnEnter();
    EXPECT_FALSE(random->enabled);
    EXPECT_FALSE(random->finished);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "StateMachine.Action.PlayRandom requires at least one clip in "
                                                        "its clips list. Action disabled!"));
    // The source keeps the clip it had, so the action gives up before it touches the source.
    EXPECT_EQ(source->clip.Get(), meow);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceActionsTest, PlayOneShotPlaysBesideTheSourcesOwnClip)
{
    Engine::AudioSource* source = Speaker();
    auto* shot = On<PlayOneShot>(source->sceneObject());
    shot->clip = Holding(purr);
    shot->volumeScale = Constant<FloatParameter>(0.5f);
    shot->OnEnter();
    EXPECT_TRUE(shot->finished);
    // Stops the test here if the count is wrong, because the next lines index the first event.
    ASSERT_EQ(backend->events().size(), 1u);
    EXPECT_EQ(backend->events()[0].kind, Engine::SilentAudioBackend::Kind::OneShot);
    EXPECT_EQ(backend->events()[0].clip, "Purr");
    // The scale reaches the backend as given, not multiplied into anything on the way. Exact
    // comparison works because 0.5 has an exact float value.
    EXPECT_EQ(backend->scales, std::vector<float>{0.5f});
    // A one-shot neither replaces the source's clip nor makes the source count as playing.
    EXPECT_EQ(source->clip.Get(), meow);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceActionsTest, PlayClipAtPointSoundsAtTheTargetOrElseAtThePositionUntilTheClipEnds)
{
    Engine::SceneObject* bowl = Object("Bowl", {4, 0, 2});
    const Engine::Vector3 position{-1, 0, 5};
    // The none mark outweighs the value: a parameter that still holds the bowl but is marked none
    // sends the sound to the position instead.
    const auto markedNone = [](Engine::Object* value) {
        auto* parameter = Holding(value);
        parameter->isNone = true;
        return parameter;
    };
    // Functions rather than finished parameters, so that each one is made in its own round of the
    // loop.
    const std::pair<const char*, std::function<ObjectParameter*()>> targets[] = {
        {"the object", [bowl] { return Holding(bowl); }},
        {"a component of the object", [bowl] { return Holding(bowl->transform()); }},
        {"a parameter marked none", [&] { return markedNone(bowl); }},
        {"an empty parameter marked none", [&] { return markedNone(nullptr); }},
        {"a parameter without a value", [] { return Holding(nullptr); }},
        {"a clip instead of an object", [this] { return Holding(hiss); }},
        {"no parameter", [] { return nullptr; }},
    };
    // Matched to the targets by index, so a new target needs its entry at the same place here. The
    // first two lead to the bowl at (4, 0, 2); the rest give no usable object and fall back to the
    // position.
    const Engine::Vector3 expected[] = {{4, 0, 2}, {4, 0, 2}, position, position, position, position, position};
    for (std::size_t i = 0; i < std::size(targets); ++i) {
        const auto& [what, target] = targets[i];
        auto* atPoint = Make<PlayClipAtPoint>();
        atPoint->target = target();
        atPoint->clip = Holding(purr);
        atPoint->position = Constant<Vector3Parameter>(position);
        atPoint->volume = Constant<FloatParameter>(0.7f);
        atPoint->OnEnter();
        EXPECT_TRUE(atPoint->finished) << what;

        const std::vector<Engine::AudioSource*> made = ClipsAtPoints();
        // Exactly one source also means that the one from the previous round is gone. The test
        // stops here otherwise, because the checks below index the first element.
        ASSERT_EQ(made.size(), 1u) << what;
        EXPECT_EQ(made[0]->sceneObject()->transform()->position(), expected[i]) << what;
        EXPECT_EQ(made[0]->clip.Get(), purr) << what;
        EXPECT_FLOAT_EQ(made[0]->volume, 0.7f) << what;
        EXPECT_TRUE(made[0]->isPlaying()) << what;

        // Three frames make 0.75 s of the one-second clip, so the source must still exist; the
        // fourth reaches 1.0 s and must remove it.
        Frames(3, kFrame);
        EXPECT_EQ(ClipsAtPoints().size(), 1u) << what << ": three quarters of the clip";
        Step(kFrame);
        EXPECT_TRUE(ClipsAtPoints().empty()) << what << ": gone with the end of the clip";
    }
}

TEST_F(AudioSourceActionsTest, AMissingObjectOrSourceSwitchesTheActionOffWithItsWarning)
{
    // Each function returns the common base type, so one loop can check actions of different
    // types. The messages contain the type's name, which keeps a line logged for one action from
    // satisfying the check for another.
    const std::function<AudioSourceAction*(Engine::Object*)> makers[] = {
        [](Engine::Object* object) { return On<Play>(object); },
        [](Engine::Object* object) { return On<PlayRandom>(object); },
        [](Engine::Object* object) { return On<Pause>(object); },
        [](Engine::Object* object) { return On<SetVolume>(object); },
    };
    for (const auto& make : makers) {
        // The first of two failures: there is no object at all. The second, below, has an object
        // without an AudioSource, and each must give its own warning.
        AudioSourceAction* withoutObject = make(nullptr);
        const std::string type = ActionTypeName(*withoutObject);
        withoutObject->OnEnter();
        EXPECT_FALSE(withoutObject->enabled) << type;
        EXPECT_FALSE(withoutObject->finished) << type;
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                                  "SceneObject paramter in action " + type +
                                      " is null. If you assigned the parameter in the same state, create a new state, "
                                      "transition to it and execute this action. Action disabled!"))
            << type;

        AudioSourceAction* withoutSource = make(Object("Mute cat"));
        withoutSource->OnEnter();
        EXPECT_FALSE(withoutSource->enabled) << type;
        EXPECT_FALSE(withoutSource->finished) << type;
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                                  "Missing Component! " + type +
                                      " requires the AudioSource component on the SceneObject. Action disabled!If you "
                                      "added the component in the same state, create a new state to run this action."))
            << type;
    }
    // None of the failed actions got as far as asking the backend for anything.
    EXPECT_TRUE(backend->events().empty());
}

// The settings of the source by name, as text; the references to assets left out.
std::map<std::string, std::string> Settings(const Engine::AudioSource& source)
{
    std::map<std::string, std::string> settings;
    // Walking the reflected properties means that a setting registered later joins the comparison
    // without a change here.
    for (const rttr::property& property : rttr::type::get<Engine::AudioSource>().get_properties()) {
        const std::string name = property.get_name().to_string();
        if (name != "clip" && name != "outputAudioMixerGroup")
            settings[name] = property.get_value(rttr::instance(source)).to_string();
    }
    return settings;
}

TEST_F(AudioSourceActionsTest, EachSetterChangesItsOwnSettingAndNothingElse)
{
    struct Case {
        const char* setting; // the one setting that changes; null for the clip
        std::function<AudioSourceAction*(Engine::AudioSource*)> make;
        // Compares floats with ==, which is exact because the values used, such as 0.25, 1.5 and
        // 90, have exact float forms. A new case should use such a value too.
        std::function<bool(const Engine::AudioSource&)> applied;
    };
    // The template parameter keeps the concrete action type, whose own value field is set here;
    // through the base pointer that field could not be reached.
    const auto floatValue = []<class A>(A* action, float value) {
        action->value = Constant<FloatParameter>(value);
        return action;
    };
    // The flag is set to true because it must differ from what a new source has; otherwise the
    // check for a changed setting would fail.
    const auto boolValue = []<class A>(A* action) {
        action->value = Constant<BoolParameter>(true);
        return action;
    };
    const Case cases[] = {
        {nullptr,
         [this](Engine::AudioSource* s) {
             auto* action = On<SetAudioClip>(s);
             action->clip = Holding(purr);
             return action;
         },
         [this](const Engine::AudioSource& s) { return s.clip.Get() == purr; }},
        {"mute",
         [](Engine::AudioSource* s) {
             auto* action = On<Mute>(s);
             action->mute = Constant<BoolParameter>(true);
             return action;
         },
         [](const Engine::AudioSource& s) { return s.mute; }},
        {"volume", [&](Engine::AudioSource* s) { return floatValue(On<SetVolume>(s), 0.25f); },
         [](const Engine::AudioSource& s) { return s.volume == 0.25f; }},
        {"pitch", [&](Engine::AudioSource* s) { return floatValue(On<SetPitch>(s), 1.5f); },
         [](const Engine::AudioSource& s) { return s.pitch == 1.5f; }},
        {"loop", [&](Engine::AudioSource* s) { return boolValue(On<SetLoop>(s)); },
         [](const Engine::AudioSource& s) { return s.loop; }},
        {"spread", [&](Engine::AudioSource* s) { return floatValue(On<SetSpread>(s), 90.0f); },
         [](const Engine::AudioSource& s) { return s.spread == 90.0f; }},
        {"minDistance", [&](Engine::AudioSource* s) { return floatValue(On<SetMinDistance>(s), 2.0f); },
         [](const Engine::AudioSource& s) { return s.minDistance == 2.0f; }},
        {"maxDistance", [&](Engine::AudioSource* s) { return floatValue(On<SetMaxDistance>(s), 40.0f); },
         [](const Engine::AudioSource& s) { return s.maxDistance == 40.0f; }},
        {"dopplerLevel",
         [](Engine::AudioSource* s) {
             auto* action = On<SetDopplerLevel>(s);
             action->dopplerLevel = Constant<FloatParameter>(0.5f);
             return action;
         },
         [](const Engine::AudioSource& s) { return s.dopplerLevel == 0.5f; }},
        {"rolloffMode",
         [](Engine::AudioSource* s) {
             auto* action = On<SetRolloffMode>(s);
             action->mode = Engine::AudioRolloffMode::Linear;
             return action;
         },
         [](const Engine::AudioSource& s) { return s.rolloffMode == Engine::AudioRolloffMode::Linear; }},
        {"ignoreListenerPause", [&](Engine::AudioSource* s) { return boolValue(On<IgnoreListenerPause>(s)); },
         [](const Engine::AudioSource& s) { return s.ignoreListenerPause; }},
        {"ignoreListenerVolume", [&](Engine::AudioSource* s) { return boolValue(On<IgnoreListenerVolume>(s)); },
         [](const Engine::AudioSource& s) { return s.ignoreListenerVolume; }},
    };
    for (const Case& c : cases) {
        const std::string what = c.setting ? c.setting : "clip";
        // A new source for each case, so that a setting changed by an earlier case cannot blur the
        // comparison.
        Engine::AudioSource* source = Speaker();
        // Has to be read before OnEnter runs, as this is the state that the later reading is held
        // against.
        std::map<std::string, std::string> expected = Settings(*source);
        AudioSourceAction* action = c.make(source);
        action->OnEnter();
        EXPECT_TRUE(action->finished) << what;
        EXPECT_TRUE(c.applied(*source)) << what;
        std::map<std::string, std::string> after = Settings(*source);
        // The named setting must differ and is then removed from both maps, so that the rest can
        // be compared as a whole. For "volume", the new 0.25 is dropped along with the old value,
        // and a pitch that moved as well would still show up.
        if (c.setting) {
            EXPECT_NE(after[c.setting], expected[c.setting]) << what;
            after.erase(c.setting);
            expected.erase(c.setting);
        }
        EXPECT_EQ(after, expected) << what << " changed another setting";
        EXPECT_FALSE(source->isPlaying()) << what;
    }
}

TEST_F(AudioSourceActionsTest, SetBypassSetsEachFlagFromItsOwnInput)
{
    struct Case {
        bool effects, listenerEffects, reverbZones;
    };
    // The first three cases set one flag each, so two inputs that were swapped would show up; the
    // last sets all three and shows that they do not exclude one another.
    const Case cases[] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
    for (const Case& c : cases) {
        Engine::AudioSource* source = Speaker();
        auto* bypass = On<SetBypass>(source);
        bypass->bypassEffects = Constant<BoolParameter>(c.effects);
        bypass->bypassListenerEffects = Constant<BoolParameter>(c.listenerEffects);
        bypass->bypassReverbZones = Constant<BoolParameter>(c.reverbZones);
        bypass->OnEnter();
        EXPECT_TRUE(bypass->finished);
        EXPECT_EQ(source->bypassEffects, c.effects);
        EXPECT_EQ(source->bypassListenerEffects, c.listenerEffects);
        EXPECT_EQ(source->bypassReverbZones, c.reverbZones);
    }
}

TEST_F(AudioSourceActionsTest, StopEndsTheSoundAndRewinds)
{
    Engine::AudioSource* source = Speaker();
    source->Play();
    // Lets the source run for a frame, so that a time of 0 afterwards comes from Stop and not from
    // a source that never moved.
    Step(kFrame);
    auto* stop = On<Stop>(source);
    stop->OnEnter();
    EXPECT_TRUE(stop->finished);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceActionsTest, GraphFilesNameTheActionsAndTheirFields)
{
    // These texts are what saved graphs depend on, so renaming a registered type or field breaks
    // the test. The lists name fields that must exist and need not be complete: SetPitch, for one,
    // is listed without sceneObject.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"StateMachine.Action.Play", {"sceneObject", "delay"}},
        {"StateMachine.Action.PlayRandom", {"sceneObject", "clips", "delay"}},
        {"StateMachine.Action.PlayOneShot", {"sceneObject", "clip", "volumeScale"}},
        {"StateMachine.Action.PlayClipAtPoint", {"target", "clip", "position", "volume"}},
        {"StateMachine.Action.Pause", {"sceneObject"}},
        {"StateMachine.Action.Stop", {"sceneObject"}},
        {"StateMachine.Action.SetAudioClip", {"sceneObject", "clip"}},
        {"StateMachine.Action.Mute", {"sceneObject", "mute"}},
        {"StateMachine.Action.SetVolume", {"sceneObject", "value"}},
        {"StateMachine.Action.SetPitch", {"value"}},
        {"StateMachine.Action.SetLoop", {"value"}},
        {"StateMachine.Action.SetSpread", {"value"}},
        {"StateMachine.Action.SetMinDistance", {"value"}},
        {"StateMachine.Action.SetMaxDistance", {"value"}},
        {"StateMachine.Action.SetDopplerLevel", {"dopplerLevel"}},
        {"StateMachine.Action.SetRolloffMode", {"mode"}},
        {"StateMachine.Action.SetBypass", {"bypassEffects", "bypassListenerEffects", "bypassReverbZones"}},
        {"StateMachine.Action.IgnoreListenerPause", {"value"}},
        {"StateMachine.Action.IgnoreListenerVolume", {"sceneObject", "value"}},
    };
    for (const auto& [name, fields] : cases) {
        const rttr::type type = rttr::type::get_by_name(name);
        // Without a valid type the field checks below would say nothing useful, so the test stops
        // at the first name that is unknown or is not an action.
        ASSERT_TRUE(type.is_valid() && type.is_derived_from<StateAction>()) << name;
        for (const char* field : fields)
            EXPECT_TRUE(type.get_property(field).is_valid()) << name << "." << field;
        // No action in the list offers a choice to repeat in each frame, in keeping with the
        // single pause seen in the Pause test.
        EXPECT_FALSE(type.get_property("everyFrame").is_valid()) << name;
    }
    EXPECT_TRUE(rttr::type::get_by_name("StateMachine.Action.AudioSourceAction").is_valid());
    // PlayClipAtPoint takes its object through target and must not offer the sceneObject field
    // that the actions on an existing source have.
    EXPECT_FALSE(rttr::type::get_by_name("StateMachine.Action.PlayClipAtPoint").get_property("sceneObject").is_valid());

    const Engine::Reflection::JsonReadContext context;
    auto* rolloff = Make<SetRolloffMode>();
    // The mode is written in the file as the enumerator's name, not as a number, so the names are
    // part of the file format as well.
    EXPECT_TRUE(Engine::Reflection::ReadFields(*rolloff, nlohmann::json::parse(R"({"mode": "Linear"})"), context));
    EXPECT_EQ(rolloff->mode, Engine::AudioRolloffMode::Linear);
}

} // namespace
