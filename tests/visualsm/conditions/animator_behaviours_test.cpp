/*
 * Tests the behaviours that animator states carry: random triggers, parameter writes, sounds and
 * placed objects, along with the cycle offset component. Many tests call the state callbacks by
 * hand on a clone of the authored asset, which leaves the animator's own timing out of it. The
 * overlap test instead puts the behaviours on the state and lets stepped frames cause the entries,
 * IK passes and exits. The fixture provides one cat with a one-state controller; results are read
 * from its parameters, the log, the sound handles and the object pool.
 */
#include "device/audio/audio_fixture.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/application.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "foundation/pools/scene_object_pool.h"
#include "visualsm/conditions/animator/audio/play_audio.h"
#include "visualsm/conditions/animator/cycle_offset.h"
#include "visualsm/conditions/animator/random_trigger_behaviour.h"
#include "visualsm/conditions/animator/scene_object/instantiate.h"
#include "visualsm/conditions/animator/set_animator_parameter.h"

#include "engine/reflection/registration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace VisualSmTests {

// Puts the right hand's IK goal somewhere in every IK pass, as an animation would.
class GoalSetter : public Engine::StateMachineBehaviour {
    RTTR_ENABLE(Engine::StateMachineBehaviour)
public:
    void OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) override
    {
        // The overlap test looks for this very pose on the copies that follow the hand.
        animator.SetIKPosition(Engine::AvatarIKGoal::RightHand, Engine::Vector3(7, 1, 0));
        animator.SetIKRotation(Engine::AvatarIKGoal::RightHand, Engine::Quaternion::Euler(0, 30, 0));
    }
};

namespace {

using namespace Qor::Animation::Animator::StateMachineBehaviours;
using Engine::AnimatorParameterType;
using Kind = AnimatorParameterKind;

// A cat whose animator knows a parameter of each kind and three triggers; its only state
// fades into itself on "Again", so that a second entry comes before the first exit.
class AnimatorBehaviourTest : public AudioTests::AudioTest {
protected:
    void SetUp() override
    {
        // Built in full before the animator gets it at the end of SetUp; the triggers of the
        // random tests are A, B and C.
        auto* controller = Engine::DataAsset::Create<Engine::AnimatorController>();
        controller->parameters = {{.name = "Speed", .type = AnimatorParameterType::Float},
                                  {.name = "Count", .type = AnimatorParameterType::Int},
                                  {.name = "Happy", .type = AnimatorParameterType::Bool},
                                  {.name = "Jump", .type = AnimatorParameterType::Trigger},
                                  {.name = "A", .type = AnimatorParameterType::Trigger},
                                  {.name = "B", .type = AnimatorParameterType::Trigger},
                                  {.name = "C", .type = AnimatorParameterType::Trigger},
                                  {.name = "Again", .type = AnimatorParameterType::Trigger}};
        // The IK pass has to be on for this layer, or the states' IK callbacks would not run.
        Engine::AnimatorControllerLayer base{.name = "Base", .ikPass = true};
        // The state is its own destination. While the fade lasts, the old and the new visit of
        // Idle are both alive, which is what the overlap test needs.
        base.states = {{.name = "Idle",
                        .transitions = {{.destination = "Idle",
                                         .conditions = {{"Again", Engine::AnimatorConditionMode::If, 0.0f}},
                                         .duration = 0.5f}}}};
        controller->layers = {base};
        controller_ = controller;
        cat_ = Engine::SceneObject::Create("Cat");
        animator_ = cat_->AddComponent<Engine::Animator>();
        animator_->SetController(controller);
    }

    // The animator's own copy of an authored behaviour, made as at wake.
    template <class T>
    static T* Copy(T* authored)
    {
        // Values are carried over at this moment, so an authored asset has to be filled in first;
        // later changes go to the copy.
        return Engine::DataAsset::Clone(authored);
    }
    // Puts the behaviour on the state, so that the animator calls its own copy of it.
    template <class T>
    void Carry(T* authored)
    {
        controller_->layers[0].states[0].behaviours = {authored};
        animator_->SetController(controller_);
    }

    Engine::AnimatorController* controller_ = nullptr;
    Engine::SceneObject* cat_ = nullptr;
    Engine::Animator* animator_ = nullptr;
    // Left at its defaults, to fill the argument in callbacks made by hand.
    const Engine::AnimatorStateInfo info_{};
};

struct PickCase {
    std::vector<float> weights;
    // Returned in place of a random number, so the outcome is fixed.
    float draw;
    const char* expected; // "" for none
};

class RandomTriggerPickTest : public AnimatorBehaviourTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(RandomTriggerPickTest, TheFirstEntryWhoseRunningSumExceedsTheDrawWins)
{
    // Has to be on before the copy is made, as the total of the weights is taken then and only in
    // play mode.
    const Engine::ScopedPlayMode playing(true);
    const PickCase& c = GetParam();
    auto* authored = Engine::DataAsset::Create<RandomTriggerBehaviour>();
    // Weights go to these names by position. A shorter list leaves the later triggers without an
    // entry.
    const char* names[] = {"A", "B", "C"};
    for (std::size_t i = 0; i < c.weights.size(); ++i)
        authored->possibleTriggers.push_back({names[i], c.weights[i]});
    RandomTriggerBehaviour* behaviour = Copy(authored);
    float maximum = -1.0f;
    // Stands in for the random source and keeps the upper limit it was asked for.
    behaviour->draw = [&](float total) {
        maximum = total;
        return c.draw;
    };
    behaviour->OnStateEnter(*animator_, info_, 0);
    EXPECT_FLOAT_EQ(maximum, behaviour->GetProbability()) << "drawn over the whole total";
    // Looks at all three triggers, so a second one set by mistake is noticed as well; with "" none
    // may be set.
    for (const char* name : names)
        EXPECT_EQ(animator_->GetBool(name), std::string(name) == c.expected) << name;
}

// The weights 1, 1 and 2 give running sums of 1, 2 and 4. A draw of 0.99 lies below 1 and picks A;
// 1.0 is not exceeded by the first sum, so B wins; 2.0 and 3.99 go to C; 4.0 is exceeded by no sum
// and sets nothing. With zero weights the sum stays 0, which does not exceed a draw of 0.
INSTANTIATE_TEST_SUITE_P(Weights, RandomTriggerPickTest,
                         ::testing::Values(PickCase{{1, 1, 2}, 0.99f, "A"}, PickCase{{1, 1, 2}, 1.0f, "B"},
                                           PickCase{{1, 1, 2}, 2.0f, "C"}, PickCase{{1, 1, 2}, 3.99f, "C"},
                                           PickCase{{1, 1, 2}, 4.0f, ""}, PickCase{{}, 0.0f, ""},
                                           PickCase{{0, 0, 0}, 0.0f, ""}));

TEST_F(AnimatorBehaviourTest, RandomTotalIsTakenAtCreationOnlyWhilePlaying)
{
    auto* authored = Engine::DataAsset::Create<RandomTriggerBehaviour>();
    authored->possibleTriggers = {{"A", 1.0f}, {"B", 2.5f}};
    {
        // Out of play mode a copy is made without taking the total, so it stays at zero.
        const Engine::ScopedPlayMode editing(false);
        EXPECT_FLOAT_EQ(Copy(authored)->totalCoefficient, 0.0f);
    }
    const Engine::ScopedPlayMode playing(true);
    RandomTriggerBehaviour* copy = Copy(authored);
    EXPECT_FLOAT_EQ(copy->totalCoefficient, 3.5f);
    // Tells the two totals apart: the stored one stays at 1 + 2.5 = 3.5, while GetProbability adds
    // the weights up anew and gives 4.5.
    copy->possibleTriggers.push_back({"C", 1.0f});
    EXPECT_FLOAT_EQ(copy->totalCoefficient, 3.5f) << "not taken again";
    EXPECT_FLOAT_EQ(copy->GetProbability(), 4.5f);

    // The engine's source draws at the ends too; any draw below the total sets one trigger.
    copy->OnStateEnter(*animator_, info_, 0);
    // The flags add up as numbers, so 1 means that exactly one trigger is set, whichever it is.
    EXPECT_EQ(animator_->GetBool("A") + animator_->GetBool("B") + animator_->GetBool("C"), 1);
}

TEST_F(AnimatorBehaviourTest, SetAnimatorParameterWritesEachKindAndLogsAtErrorLevel)
{
    auto* behaviour = Engine::DataAsset::Create<SetAnimatorParameter>();
    behaviour->log = true;
    behaviour->logName = "Cat";
    // Set beforehand, since a reset of a trigger that was off would prove nothing.
    animator_->SetTrigger("A");
    behaviour->onEnterParameters = {
        {.name = "Speed", .type = Kind::Float, .floatValue = 1.5f},
        {.name = "Count", .type = Kind::Int, .intValue = 7},
        {.name = "Happy", .type = Kind::Bool, .enable = true},
        {.name = "Jump", .type = Kind::Trigger, .enable = true},
        {.name = "A", .type = Kind::Trigger, .enable = false},
        {.name = "Speed", .type = static_cast<Kind>(2), .floatValue = 9.0f},
    };
    behaviour->OnStateEnter(*animator_, info_, 0);

    // Still 1.5, not the 9 of the last entry, whose kind matches none of the known ones.
    EXPECT_FLOAT_EQ(animator_->GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator_->GetInteger("Count"), 7);
    EXPECT_TRUE(animator_->GetBool("Happy"));
    EXPECT_TRUE(animator_->GetBool("Jump"));
    EXPECT_FALSE(animator_->GetBool("A")) << "a trigger entry with enable false resets";
    // A trigger that is reset is logged with the word "Parameter", unlike one that is set.
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "Cat: OnStateEnter\n"
                                                      "Float Parameter - Speed set to: 1.5\n"
                                                      "Int Parameter - Count set to: 7\n"
                                                      "Bool Parameter - Happy set to: True\n"
                                                      "Trigger - Jump set to: True\n"
                                                      "Parameter - A set to: False\n"))
        << "one text; the unknown kind adds nothing";
    // The entry keeps the hash of its name, so later writes need not work it out again.
    EXPECT_EQ(behaviour->onEnterParameters[0].hash, Engine::NameHash("Speed")) << "hashed at first use";

    behaviour->log = false;
    log_.Clear();
    // The exit has a list of its own; with the log off it must still write its values, just
    // without the text.
    behaviour->onExitParameters = {{.name = "Count", .type = Kind::Int, .intValue = 1}};
    behaviour->OnStateExit(*animator_, info_, 0);
    EXPECT_EQ(animator_->GetInteger("Count"), 1);
    EXPECT_FALSE(log_.Contains(Engine::LogType::Error, "OnStateExit"));
}

TEST_F(AnimatorBehaviourTest, AfterASubMachineEntryOnlyTheMachineCallbacksApply)
{
    for (auto* behaviour : {Engine::DataAsset::Create<SetAnimatorParameter>()}) {
        // Enter writes 1 and exit writes 2, so the value tells which of the two lists was applied
        // last.
        behaviour->onEnterParameters = {{.name = "Count", .type = Kind::Int, .intValue = 1}};
        behaviour->onExitParameters = {{.name = "Count", .type = Kind::Int, .intValue = 2}};
        behaviour->OnStateMachineExit(*animator_, info_, 0);
        EXPECT_EQ(animator_->GetInteger("Count"), 0) << "a machine exit before any machine entry does nothing";
        // Marks the behaviour as belonging to a sub-machine, which turns the machine exit on and
        // the plain state callbacks off.
        behaviour->OnStateMachineEnter(*animator_, info_, 0);
        EXPECT_EQ(animator_->GetInteger("Count"), 1);
        EXPECT_TRUE(behaviour->isStateMachine);
        // A value that neither list writes, so any write by the two state callbacks would show.
        animator_->SetInteger("Count", 5);
        behaviour->OnStateEnter(*animator_, info_, 0);
        behaviour->OnStateExit(*animator_, info_, 0);
        EXPECT_EQ(animator_->GetInteger("Count"), 5) << "state callbacks now do nothing";
        behaviour->OnStateMachineExit(*animator_, info_, 0);
        EXPECT_EQ(animator_->GetInteger("Count"), 2);
        EXPECT_TRUE(behaviour->isStateMachine) << "never cleared";
    }

    const Engine::ScopedPlayMode playing(true);
    auto* authored = Engine::DataAsset::Create<RandomTriggerBehaviour>();
    authored->possibleTriggers = {{"A", 1.0f}};
    RandomTriggerBehaviour* random = Copy(authored);
    // A draw of 0 lies below the weight of 1 and would pick A each time, so a trigger left unset
    // below means that no pick was made.
    random->draw = [](float) { return 0.0f; };
    random->OnStateMachineEnter(*animator_, info_, 0);
    EXPECT_TRUE(animator_->GetBool("A"));
    // Cleared by hand, or the trigger from the machine entry would hide the result of the next
    // check.
    animator_->ResetTrigger("A");
    random->OnStateEnter(*animator_, info_, 0);
    EXPECT_FALSE(animator_->GetBool("A")) << "a state entry after a machine entry draws nothing";
}

TEST_F(AnimatorBehaviourTest, RandomTriggerTracesGoToTheErrorLevelAndThePickToInformation)
{
    const Engine::ScopedPlayMode playing(true);
    auto* authored = Engine::DataAsset::Create<RandomTriggerBehaviour>();
    authored->possibleTriggers = {{"B", 1.0f}};
    // Set on the authored asset before it is cloned, so the copy logs under this name.
    authored->log = true;
    authored->logName = "Tail";
    RandomTriggerBehaviour* random = Copy(authored);
    // Below the single weight of 1, so B is sure to be picked and named in the log.
    random->draw = [](float) { return 0.5f; };
    random->OnStateEnter(*animator_, info_, 0);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "Tail: OnStateEnter"));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "Tail: activated random trigger: B"));
}

TEST_F(AnimatorBehaviourTest, CycleOffsetSetsItsParameterOnWakeAndOnEveryEnable)
{
    auto* kitten = Engine::SceneObject::Create("Kitten");
    // Inactive until the controller, the parameter name and the offset are all set, as the
    // component writes its value on waking.
    kitten->SetActive(false);
    auto* animator = kitten->AddComponent<Engine::Animator>();
    animator->runtimeAnimatorController = controller_;
    auto* offset = kitten->AddComponent<Qor::Animation::Animator::CycleOffset>();
    offset->offsetParameter = "Speed";
    offset->offset = 0.25f;
    kitten->SetActive(true);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f) << "on wake";

    // Takes the value away, so the next check can tell a fresh write from the old one.
    animator->SetFloat("Speed", 0.0f);
    offset->SetEnabled(false);
    // Disabling alone must not write the offset.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.0f);
    offset->SetEnabled(true);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0.25f) << "again at the next enable";
}

TEST_F(AnimatorBehaviourTest, PlayAudioWithoutStopOnExitKeepsPlayingAfterTheExit)
{
    auto* authored = Engine::DataAsset::Create<Audio::PlayAudio>();
    authored->audio = Sound("Purr", {"Purr"}, Qor::Audio::LoopType::Clip);
    // The sound is to be placed at the animator.
    authored->useAnimatorPosition = true;
    Audio::PlayAudio* play = Copy(authored);
    play->OnStateEnter(*animator_, info_, 0);
    ASSERT_TRUE(play->audioInstance);
    play->OnStateExit(*animator_, info_, 0);
    // Gives a fade time to show, in case the exit had stopped the sound after all.
    Frames(4, AudioTests::kFrame);
    EXPECT_TRUE(play->audioInstance.IsPlaying()) << "left to run out";

    // Changed on the copy, as the authored asset no longer reaches it.
    play->stopOnExit = true;
    play->OnStateEnter(*animator_, info_, 0);
    // A handle of its own, so the check still follows this sound whatever the exit does with the
    // member.
    const Qor::Audio::AudioObjectHandle second = play->audioInstance;
    play->OnStateExit(*animator_, info_, 0);
    // The sound does not stop at once on exit; it needs these frames to fade.
    Frames(8, AudioTests::kFrame);
    EXPECT_FALSE(second.IsPlaying()) << "faded out";
}

// A state that fades into itself enters again before its first exit: each exit releases the
// oldest entry's sound and copy, so none is left behind.
TEST_F(AnimatorBehaviourTest, OverlappingEntriesAreReleasedOldestFirst)
{
    auto* play = Engine::DataAsset::Create<Audio::PlayAudio>();
    play->audio = Sound("Purr", {"Purr"}, Qor::Audio::LoopType::Clip);
    play->stopOnExit = true;
    auto* place = Engine::DataAsset::Create<SceneObject::Instantiate>();
    place->sceneObject = Engine::SceneObject::Create("Ball");
    // Makes the copies follow the right hand's goal in the IK pass instead of staying at the
    // animator's root.
    place->useLimb = true;
    place->limb = Engine::AvatarIKGoal::RightHand;
    // With the goal setter on the same state, each IK pass has a known hand pose for the copies to
    // take.
    controller_->layers[0].states[0].behaviours = {Engine::DataAsset::Create<GoalSetter>(), play, place};
    // Given again because SetUp did so before the state had behaviours; this makes the animator's
    // copies of them.
    animator_->SetController(controller_);
    // Entries and handles are kept by these copies, so the authored assets would show nothing.
    auto* sounds = animator_->GetBehaviour<Audio::PlayAudio>();
    auto* copies = animator_->GetBehaviour<SceneObject::Instantiate>();
    ASSERT_TRUE(sounds && copies);
    ASSERT_NE(sounds, play) << "the animator's own copy";

    // The first frame enters the state, and with it comes the first sound and the first copy.
    Step(AudioTests::kFrame);
    ASSERT_EQ(copies->entries().size(), 1u);
    // Saved now, since the members hold the latest entry and the second one replaces both.
    const Qor::Audio::AudioObjectHandle firstSound = sounds->audioInstance;
    Engine::SceneObject* firstCopy = copies->instance.Get();
    ASSERT_TRUE(firstSound && firstCopy);

    // Starts the fade of the state into itself, which enters it a second time while the first
    // visit is still going on.
    animator_->SetTrigger("Again");
    Step(AudioTests::kFrame);
    ASSERT_TRUE(animator_->IsInTransition(0));
    ASSERT_EQ(copies->entries().size(), 2u) << "the second entry comes before the first exit";
    const Qor::Audio::AudioObjectHandle secondSound = sounds->audioInstance;
    Engine::SceneObject* secondCopy = copies->instance.Get();
    ASSERT_NE(secondCopy, firstCopy);
    // The second entry must not cut off the first sound, which belongs to a visit that has not
    // ended.
    EXPECT_TRUE(firstSound.IsPlaying() && secondSound.IsPlaying());
    // Both visits are alive, so the copy of the older one has to keep following the hand too.
    for (Engine::SceneObject* copy : {firstCopy, secondCopy}) {
        EXPECT_EQ(copy->transform()->position(), Engine::Vector3(7, 1, 0)) << "the IK pass moves every copy held";
        EXPECT_EQ(copy->transform()->rotation(), Engine::Quaternion::Euler(0, 30, 0));
    }

    Frames(3, AudioTests::kFrame); // the fade ends: the exit of the first entry
    ASSERT_FALSE(animator_->IsInTransition(0));
    // One exit releases one entry, and it must be the older one; releasing the latest would take
    // the ball from the state that is still running.
    EXPECT_EQ(copies->entries().size(), 1u);
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(firstCopy)) << "the first copy went back to the pool";
    EXPECT_TRUE(secondCopy->activeSelf()) << "the second entry's copy stays for its state";
    // Time for the first sound to fade; the second must last through it, as its own exit has not
    // come.
    Frames(8, AudioTests::kFrame);
    EXPECT_FALSE(firstSound.IsPlaying()) << "the first sound faded out";
    EXPECT_TRUE(secondSound.IsPlaying());
}

// Pooled and plain copies stand at the animator's root pose in the world, parented to it.
TEST_F(AnimatorBehaviourTest, ParentedCopiesOfBothPathsStandAtTheRootPose)
{
    cat_->transform()->SetPositionAndRotation(Engine::Vector3(3, 0, 2), Engine::Quaternion::Euler(0, 90, 0));
    // One frame, so that the animator's root pose catches up with the moved cat.
    Step();
    auto* prop = Engine::SceneObject::Create("Ball");
    // Away from the cat's position, so a copy that kept the template's own place, or took it as an
    // offset to the parent, would miss the root pose.
    prop->transform()->SetPosition(Engine::Vector3(0, 5, 0));
    for (const bool pooled : {true, false}) {
        auto* authored = Engine::DataAsset::Create<SceneObject::Instantiate>();
        authored->sceneObject = prop;
        authored->usePool = pooled;
        SceneObject::Instantiate* place = Copy(authored);
        place->OnStateEnter(*animator_, info_, 0);
        // Kept as a plain pointer, to look at the same object after the exit.
        Engine::SceneObject* copy = place->instance.Get();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform()->parent(), cat_->transform()) << pooled;
        // Compared in world space: the pose must hold after the copy has been parented to the
        // turned cat.
        EXPECT_EQ(copy->transform()->position(), animator_->rootPosition()) << pooled;
        EXPECT_EQ(copy->transform()->rotation(), animator_->rootRotation()) << pooled;
        place->OnStateExit(*animator_, info_, 0);
        // A pooled copy is kept for reuse, while a plain one is marked for destruction and can
        // still be asked about it here.
        if (pooled)
            EXPECT_TRUE(Qor::SceneObjectPool::Contains(copy));
        else
            EXPECT_TRUE(copy->IsDestroyRequested());
    }
}

TEST_F(AnimatorBehaviourTest, InstantiateWithPositionButNoRotationGoesBackToThePool)
{
    // Turned by 45 degrees, so that a rotation taken from the cat by mistake differs from the
    // identity expected below.
    cat_->transform()->SetPositionAndRotation(Engine::Vector3(1, 0, 4), Engine::Quaternion::Euler(0, 45, 0));
    Step();
    auto* authored = Engine::DataAsset::Create<SceneObject::Instantiate>();
    authored->sceneObject = Engine::SceneObject::Create("Ball");
    authored->useAnimatorRotation = false;
    // Without a parent the copy's pose is its own, and the cat's turn cannot reach it that way
    // either.
    authored->parentToAnimator = false;
    SceneObject::Instantiate* place = Copy(authored);
    place->OnStateEnter(*animator_, info_, 0);
    Engine::SceneObject* copy = place->instance.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->position(), Engine::Vector3(1, 0, 4));
    EXPECT_EQ(copy->transform()->rotation(), Engine::Quaternion::identity);
    place->OnStateExit(*animator_, info_, 0);
    // The pool takes the copy back by default, with neither the rotation nor the parent taken from
    // the animator.
    EXPECT_TRUE(Qor::SceneObjectPool::Contains(copy));
}

TEST_F(AnimatorBehaviourTest, InstantiateFollowingALimbWithoutATemplateDoesNothing)
{
    auto* authored = Engine::DataAsset::Create<SceneObject::Instantiate>();
    // The template is left unset, so there is nothing to copy although a limb is to be followed.
    authored->useLimb = true;
    SceneObject::Instantiate* place = Copy(authored);
    // All three callbacks run in their usual order: the IK pass and the exit must also cope with
    // an entry that made nothing.
    place->OnStateEnter(*animator_, info_, 0);
    place->OnStateIK(*animator_, info_, 0);
    place->OnStateExit(*animator_, info_, 0);
    EXPECT_FALSE(place->instance);
    // An entry without a copy must not be listed, or a later exit would release it in place of a
    // real one.
    EXPECT_TRUE(place->entries().empty());
}

} // namespace
} // namespace VisualSmTests

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    Class<VisualSmTests::GoalSetter>("VisualSmTests.GoalSetter");
}
