/*
 * Runs three actions against real scene objects and checks what they leave behind: clips started
 * on the silent audio backend, a copied parameter value, and a bowl's effect state. The sound and
 * bowl tests make an action and call OnEnter themselves, because its whole work is expected on
 * entry. The copying test appends its action to a machine and drives it with Start and Step, since
 * the behaviour in question repeats each frame.
 */
#include "scene_object_fixture.h"

#include "behaviour/actions/hotel_actions.h"
#include "device/audio/audio_manager.h"
#include "device/audio/audio_object_component.h"
#include "engine/audio/audio_backend.h"
#include "engine/core/runtime.h"
#include "engine/rendering/particle_system.h"
#include "foundation/singletons/cached_component.h"
#include "game/world/bowl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using Mewsly::CatActionType;
using StateMachine::CatActionTypeParameter;

class HotelActionTest : public SceneObjectActionTest {
protected:
    static Qor::Audio::AudioObject* Meow()
    {
        // The clip's name is lower case and the sound's is not, so "meow" in Started() proves that
        // the clip itself reached the backend. With one clip in the sound there is no choice that
        // could vary the result.
        auto* clip = Engine::DataAsset::Create<Engine::AudioClip>();
        clip->SetName("meow");
        clip->length = 0.5f;
        auto* sound = Engine::DataAsset::Create<Qor::Audio::AudioObject>();
        sound->SetName("Meow");
        Qor::Audio::AudioObjectClip entry;
        entry.clip = clip;
        sound->audioClips.push_back(entry);
        return sound;
    }
    static std::vector<std::string> Started()
    {
        // The cast is to a reference, so a backend of another type throws std::bad_cast here
        // instead of giving an empty list.
        return dynamic_cast<Engine::SilentAudioBackend&>(Engine::Audio::backend()).StartedClips();
    }
    // The transforms the sound's players follow (null for none).
    std::vector<Engine::Transform*> Followed()
    {
        std::vector<Engine::Transform*> parents;
        for (const Qor::Audio::AudioObjectComponent* player :
             runtime().FindObjectsOfType<Qor::Audio::AudioObjectComponent>(false))
            if (player->IsPlaying())
                parents.push_back(player->Parent());
        return parents;
    }
};

TEST_F(HotelActionTest, PlayAudioObjectPlaysTheSoundFollowingTheParentWhenThereIsOne)
{
    Engine::SceneObject* bowl = Object("Bowl", {1, 0, 2});
    // Both turns pass a parameter; only the object it holds differs. The null case therefore
    // covers an empty holder, not a missing parameter.
    for (StateMachine::ObjectParameter* parent : {Holding(bowl), Holding(nullptr)}) {
        auto* play = Make<PlayAudioObject>();
        play->audioObject = Meow();
        play->parent = parent;
        play->OnEnter();
        EXPECT_TRUE(play->IsFinished());
    }
    EXPECT_EQ(Started(), (std::vector<std::string>{"meow", "meow"}));
    std::vector<Engine::Transform*> followed = Followed();
    // The players may be found in either order and the addresses differ between runs, so both
    // lists are sorted before they are compared.
    std::sort(followed.begin(), followed.end());
    std::vector<Engine::Transform*> expected = {bowl->transform(), nullptr};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(followed, expected);
}

TEST_F(HotelActionTest, PlayAudioObjectWithoutASoundSaysSoAndFinishes)
{
    auto* play = Make<PlayAudioObject>();
    play->parent = Holding(nullptr);
    play->OnEnter();
    EXPECT_TRUE(play->IsFinished());
    EXPECT_TRUE(Started().empty());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning,
                              "StateMachine.Action.PlayAudioObject: no sound is set in audioObject, so nothing plays."));
}

TEST_F(HotelActionTest, SetCatActionParameterCopiesTheValueEveryFrameWhenAsked)
{
    // The two parameters start with different values, so a copy that never happened would show.
    Param<CatActionTypeParameter>("action", CatActionType::None);
    Param<CatActionTypeParameter>("wanted", CatActionType::LayBelly);
    auto* set = Append<SetCatActionParameter>();
    set->parameter = Ref<CatActionTypeParameter>("action");
    set->value = Ref<CatActionTypeParameter>("wanted");
    set->everyFrame = true;
    Start();
    Step();
    EXPECT_EQ(Running<CatActionTypeParameter>("action")->Value(), CatActionType::LayBelly);
    // The source changes after the first copy. An action that copied once would leave LayBelly in
    // "action".
    Running<CatActionTypeParameter>("wanted")->SetValue(CatActionType::Drink);
    Step();
    EXPECT_EQ(Running<CatActionTypeParameter>("action")->Value(), CatActionType::Drink);
    EXPECT_FALSE(RunningAction<SetCatActionParameter>()->IsFinished());
}

TEST_F(HotelActionTest, BowlShowUseEffectSwitchesTheBowlsEffectAndFinishesWithOrWithoutABowl)
{
    // Another suite's quit may have left the flag up; the pool refuses work then.
    Qor::CachedComponent::SetIsApplicationShuttingDown(false);
    Engine::SceneObject* bowl = Object("Bowl");
    auto* use = bowl->AddComponent<Mewsly::Bowl>();
    Engine::SceneObject* steam = Object("Steam", {0, -50, 0});
    steam->AddComponent<Engine::ParticleSystem>();
    use->useEffectTemplate = steam;
    // Each call makes a new action, so no state carries over from one case to the next except the
    // bowl's own.
    const auto show = [&](Engine::SceneObject* target, bool play) {
        auto* action = Make<BowlShowUseEffect>();
        action->play = Constant<StateMachine::BoolParameter>(play);
        action->target = Holding(target);
        action->OnEnter();
        EXPECT_TRUE(action->IsFinished());
    };
    // Switched on first, so that the following call has a running effect to stop.
    show(bowl, true);
    EXPECT_TRUE(use->IsPlayingUseEffect());
    show(bowl, false);
    EXPECT_FALSE(use->IsPlayingUseEffect());
    // An object without a Bowl component and no object at all must both be passed over silently;
    // the count below covers all four calls.
    show(Object("Plain"), true);
    show(nullptr, true);
    EXPECT_EQ(log_.Count(Engine::LogType::Warning) + log_.Count(Engine::LogType::Error), 0);
}

} // namespace
