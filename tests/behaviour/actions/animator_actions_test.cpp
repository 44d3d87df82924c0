/*
 * Exercises the animator actions of state graphs against an animator with a test controller, in
 * two ways. Actions made with OnCat belong to Idle in a graph; StartAnimated wakes the runner and
 * adds the animator, and the first Step enters Idle. The graph runs as a copy, so it is configured
 * before StartAnimated and its results are read through RunningAction and Running. Actions made
 * with On target an animated object, have their hooks called directly and are inspected
 * themselves. The last tests check the warnings for missing objects and the names and fields used
 * by graph files.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/animator_actions.h"
#include "behaviour/actions/animator_ik_actions.h"
#include "engine/animation/animator_fixture.h"
#include "engine/core/component_events.h"
#include "engine/reflection/json_fields.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
// Only this family's names: several repeat those of other families (SetBool, Play, ...).
using namespace StateMachine::Action::EngineAnimator;
using Engine::AvatarIKGoal;
using Engine::Vector3;
using StateMachine::BoolParameter;
using StateMachine::FloatParameter;
using StateMachine::IntParameter;
using StateMachine::ObjectParameter;
using StateMachine::StringParameter;
using StateMachine::Vector3Parameter;

// Animator actions on the cat's own animator (the cat test controller) in a running graph,
// or called directly on an animated object of the test.
class AnimatorActionsTest : public SceneObjectActionTest {
protected:
    // A fresh graph of an AnyState and the default state Idle, for one case of a table.
    void NewGraph()
    {
        // Replaces the fixture's graph and idle, so a round of a loop does not inherit the actions
        // of the round before.
        graph = Graph("Animated");
        AddAny(graph);
        idle = AddState(graph, "Idle", true);
    }
    // An action of Idle on the runner's object.
    template <class A>
    A* OnCat()
    {
        A* action = Append<A>();
        // The object is given by the runner's owner and not by a fixed pointer, so the action
        // finds the cat once the graph runs on it.
        action->sceneObject = Owner();
        return action;
    }
    // The runner woken on the cat, which then gets its animator; nothing entered yet.
    Engine::Animator* StartAnimated(Engine::AnimatorController* controller = AnimatorTests::MakeCatController())
    {
        // The order matters: the runner is awake but has not entered Idle, so the animator is in
        // place by the time the entry of an action looks for it.
        Start();
        animator = Cat()->AddComponent<Engine::Animator>();
        animator->SetController(controller);
        return animator;
    }
    static Engine::Animator* Animated(const std::string& name)
    {
        // Gives the named object an animator with a controller of its own, apart from the cat's,
        // for actions called without a graph.
        Engine::Animator* found = Object(name)->AddComponent<Engine::Animator>();
        found->SetController(AnimatorTests::MakeCatController());
        return found;
    }
    template <class A>
    static A* On(Engine::Object* object)
    {
        // The object may be null, which is how the test of missing objects builds its actions.
        A* action = Make<A>();
        action->sceneObject = Holding(object);
        return action;
    }
    static StringParameter* Text(const std::string& text) { return Constant<StringParameter>(text); }
    bool Plays(const char* state, int layer = 0) const
    {
        // Reads the layer's current state; during a cross-fade that is still the state being left.
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    std::string LastMessage() const
    {
        const std::vector<Engine::LogMessage> messages = log_.Messages();
        // An empty string stands for an empty log, so a comparison with an expected message fails
        // instead of reading past the end.
        return messages.empty() ? std::string() : messages.back().message;
    }

    // Null until StartAnimated sets it, so Plays must not be called earlier.
    Engine::Animator* animator = nullptr;
};

TEST_F(AnimatorActionsTest, SetTriggerWithEveryFrameReArmsTheTriggerForAsLongAsTheStateLasts)
{
    struct Case {
        bool everyFrame;
        bool armedLater; // after the first jump took the trigger
        const char* playingLater;
    };
    // The same graph is run with the trigger set once and set at every update; the cases differ in
    // what is left after the first jump.
    for (const Case& c : {Case{false, false, "Idle"}, Case{true, true, "Jump"}}) {
        SCOPED_TRACE(c.everyFrame ? "every frame" : "once");
        NewGraph();
        auto* trigger = OnCat<SetTrigger>();
        trigger->parameter = Text("Jump");
        trigger->everyFrame = c.everyFrame;
        StartAnimated();

        Step(); // set on entry, taken by Idle -> Jump in the same frame's animation step
        EXPECT_TRUE(Plays("Jump"));
        // Taking the transition consumes the trigger, so it reads false although the action has
        // just set it.
        EXPECT_FALSE(animator->GetBool("Jump"));
        EXPECT_EQ(RunningAction<SetTrigger>()->hash, Engine::NameHash("Jump"));

        // The half-second jump is over by now; re-armed, the cat has jumped again.
        Frames(40);
        // Set once, the trigger is gone and the cat is back in Idle. Set every frame, it is armed
        // again during the jump, so the next return to Idle leads straight into another one.
        EXPECT_EQ(animator->GetBool("Jump"), c.armedLater);
        EXPECT_TRUE(Plays(c.playingLater));
        // With everyFrame the action must not finish, as it still has work at each update.
        EXPECT_EQ(RunningAction<SetTrigger>()->IsFinished(), !c.everyFrame);
    }
}

TEST_F(AnimatorActionsTest, SetFloatWithADampTimeApproachesTheValueOverFramesAndWithoutOneJumps)
{
    // One positive damp time and two that mean no damping: zero and a negative value both set 1.5
    // at once.
    for (const float damp : {0.1f, 0.0f, -1.0f}) {
        SCOPED_TRACE("dampTime " + std::to_string(damp));
        NewGraph();
        auto* set = OnCat<SetFloat>();
        set->parameter = Text("Lazy"); // starts at 0.5
        set->dampTime = Constant<FloatParameter>(damp);
        set->value = Constant<FloatParameter>(1.5f);
        set->everyFrame = true;
        StartAnimated();

        Step();
        ASSERT_TRUE(RunningAction<SetFloat>()->hash.has_value());
        EXPECT_EQ(*RunningAction<SetFloat>()->hash, Engine::NameHash("Lazy"));
        if (damp <= 0.0f) {
            EXPECT_FLOAT_EQ(animator->GetFloat("Lazy"), 1.5f);
            // Without damping the value is final after the first frame, so there is no approach to
            // follow.
            continue;
        }
        // The way from 0.5 to 1.5 is begun, but after one frame less than half of it may be
        // covered.
        float last = animator->GetFloat("Lazy");
        EXPECT_GT(last, 0.5f);
        EXPECT_LT(last, 1.0f);
        // Frame 1 was the step above. Each further frame must come closer without reaching or
        // passing 1.5.
        for (int frame = 2; frame <= 10; ++frame) {
            Step();
            const float now = animator->GetFloat("Lazy");
            EXPECT_GT(now, last) << "frame " << frame;
            EXPECT_LT(now, 1.5f) << "frame " << frame;
            last = now;
        }
        Frames(60); // ten damping times: settled
        EXPECT_FLOAT_EQ(animator->GetFloat("Lazy"), 1.5f);
    }
}

TEST_F(AnimatorActionsTest, TheParameterActionsKeepTheHashOfTheEntryWhileSetFloatHashesAtEveryRun)
{
    // Both actions run every frame and differ in when they turn the name into a hash, which the
    // renaming below brings out.
    auto* setBool = OnCat<SetBool>();
    setBool->parameter = Text("Sleep");
    setBool->value = Constant<BoolParameter>(true);
    setBool->everyFrame = true;
    auto* setFloat = OnCat<SetFloat>();
    setFloat->parameter = Text("Lazy");
    setFloat->dampTime = Constant<FloatParameter>(0.0f);
    setFloat->value = Constant<FloatParameter>(3.0f);
    setFloat->everyFrame = true;
    StartAnimated();
    Step();
    EXPECT_TRUE(animator->GetBool("Sleep"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Lazy"), 3.0f);

    // Renamed while the state lasts: the bool action still sets the parameter of its entry.
    animator->SetBool("Sleep", false);
    // The names are changed in the running copy; changing setBool or setFloat here would not reach
    // the actions being executed.
    RunningAction<SetBool>()->parameter->value = "Nothing";
    RunningAction<SetFloat>()->parameter->value = "Angle";
    Step();
    // Sleep was set to false by hand, so reading true again shows that the update wrote it through
    // the old hash, although the name now says Nothing.
    EXPECT_TRUE(animator->GetBool("Sleep"));
    EXPECT_FLOAT_EQ(animator->GetFloat("Angle"), 3.0f);
    // The stored hash has moved on to Angle, so this action looked at the name again during the
    // update.
    EXPECT_EQ(*RunningAction<SetFloat>()->hash, Engine::NameHash("Angle"));
}

TEST_F(AnimatorActionsTest, TheSettersReachTheController)
{
    Engine::Animator* target = Animated("Dancer");
    auto* setInt = On<SetInt>(target);
    setInt->parameter = Text("Mood");
    setInt->value = Constant<IntParameter>(5);
    auto* weight = On<SetLayerWeight>(target);
    weight->layer = Constant<IntParameter>(1);
    weight->weight = Constant<FloatParameter>(0.25f);
    auto* play = On<Play>(target);
    // Play takes the state as a hash held in an integer parameter, not as a text.
    play->hash = Constant<IntParameter>(Engine::NameHash("Sleep"));
    auto* reset = On<ResetTrigger>(target);
    reset->parameter = Text("Jump");
    // Armed beforehand, so the reset has something to clear.
    target->SetTrigger("Jump");
    // The list is typed by the common base because the four pointers have different types. No
    // frame is stepped, so the effects below come from OnEnter alone.
    for (StateMachine::Action::StateAction* action : std::initializer_list<StateMachine::Action::StateAction*>{
             setInt, weight, play, reset})
        action->OnEnter();

    EXPECT_EQ(target->GetInteger("Mood"), 5);
    EXPECT_FLOAT_EQ(target->GetLayerWeight(1), 0.25f);
    EXPECT_TRUE(target->GetCurrentAnimatorStateInfo(0).IsName("Sleep"));
    EXPECT_FALSE(target->GetBool("Jump"));
    EXPECT_TRUE(setInt->IsFinished());
    // A reset acts once on entry and still does not report itself finished, unlike SetInt above; a
    // graph waiting for it to finish would keep waiting.
    EXPECT_FALSE(reset->IsFinished()); // once, unfinished
}

TEST_F(AnimatorActionsTest, GetPlayingStateWithEveryFrameFollowsTheLayerFrameByFrame)
{
    const std::int32_t idleHash = Engine::NameHash("Idle");
    const std::int32_t jumpHash = Engine::NameHash("Jump");
    for (const bool everyFrame : {true, false}) {
        SCOPED_TRACE(everyFrame ? "every frame" : "once");
        NewGraph();
        Param<IntParameter>("Playing", 0);
        auto* get = OnCat<GetPlayingState>();
        get->layer = Constant<IntParameter>(0);
        get->store = Ref<IntParameter>("Playing");
        get->everyFrame = everyFrame;
        StartAnimated();
        // Looks the parameter up in the running copy at each call, so it gives the value of the
        // moment.
        const auto playing = [&] { return Running<IntParameter>("Playing")->Value(); };

        Step();
        EXPECT_EQ(playing(), idleHash);
        // The state changes after the entry has stored Idle, so the next step separates the two
        // cases: every frame stores Jump, once keeps the Idle hash.
        animator->Play("Jump");
        Step();
        EXPECT_EQ(playing(), everyFrame ? jumpHash : idleHash);
        Frames(40); // the jump has ended
        // Both cases expect Idle for different reasons: one has followed the layer back, the other
        // has kept the value from the entry.
        EXPECT_EQ(playing(), idleHash);
    }
}

TEST_F(AnimatorActionsTest, CrossFadeStartsATransitionToTheNamedState)
{
    auto* fade = OnCat<CrossFade>();
    fade->stateName = Text("Walk");
    fade->transitionDuration = Constant<FloatParameter>(0.5f); // of Walk's second: half a second
    fade->layer = Constant<IntParameter>(0);
    StartAnimated();

    Step();
    EXPECT_TRUE(animator->IsInTransition(0));
    // During the cross-fade Idle is still the current state and Walk is reported as the next one.
    EXPECT_TRUE(Plays("Idle"));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Walk"));
    // With the first step these are 35 frames, at 60 a second about 0.58 s, so the half-second
    // fade is over.
    Frames(34);
    EXPECT_TRUE(Plays("Walk"));
}

TEST_F(AnimatorActionsTest, AnUnknownParameterIsWarnedByTheControllerAndReadsAsItsDefault)
{
    // The stores start at 7 and true, so the 0 and false expected later must have been written by
    // the actions.
    Param<FloatParameter>("Read", 7.0f);
    Param<BoolParameter>("Flag", true);
    auto* getFloat = OnCat<GetFloat>();
    getFloat->parameter = Text("Missing");
    getFloat->store = Ref<FloatParameter>("Read");
    auto* getBool = OnCat<GetBool>();
    getBool->parameter = Text("Nothing");
    getBool->store = Ref<BoolParameter>("Flag");
    // A valid read in the same state shows that the unknown names beside it do not stop the other
    // actions. Its store is added below, after the reference, which works because references go by
    // name.
    auto* known = OnCat<GetFloat>();
    known->parameter = Text("Lazy");
    known->store = Ref<FloatParameter>("Known");
    Param<FloatParameter>("Known", 0.0f);
    StartAnimated();

    Step();
    EXPECT_FLOAT_EQ(Running<FloatParameter>("Read")->Value(), 0.0f);
    EXPECT_FALSE(Running<BoolParameter>("Flag")->Value());
    // 0.5 is the value Lazy starts with, not the 0 its store began with.
    EXPECT_FLOAT_EQ(Running<FloatParameter>("Known")->Value(), 0.5f);
    // The warning gives the hash and not the name, so the expected text is built from the hash of
    // each missing name.
    for (const char* name : {"Missing", "Nothing"})
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "the controller has no parameter of hash " +
                                                                 std::to_string(Engine::NameHash(name))))
            << name;
}

TEST_F(AnimatorActionsTest, TheIKActionsWorkInEveryIKPassAndNowhereElse)
{
    Engine::SceneObject* toy = Object("Toy", {4, 5, 6});
    // The same actions run with and without the pass, so the second round shows that entering and
    // updating the state do not set IK values by themselves.
    for (const bool ikPass : {true, false}) {
        SCOPED_TRACE(ikPass ? "a layer asks for an IK pass" : "no IK pass");
        NewGraph();
        auto* toToy = OnCat<SetIKPosition>(); // a component stands for its object
        toToy->goal = AvatarIKGoal::LeftHand;
        // The fallback position differs from the toy's (4, 5, 6), so the result tells which of the
        // two was used.
        toToy->position = Constant<Vector3Parameter>(Vector3(1, 2, 3));
        toToy->target = Holding(toy->transform());
        auto* bypassed = OnCat<SetIKPosition>(); // bound to "None": its object is passed over
        bypassed->goal = AvatarIKGoal::RightHand;
        bypassed->position = Constant<Vector3Parameter>(Vector3(1, 2, 3));
        bypassed->target = Holding(toy);
        bypassed->target->reference = "None";
        auto* empty = OnCat<SetIKPosition>();
        empty->goal = AvatarIKGoal::LeftFoot;
        empty->position = Constant<Vector3Parameter>(Vector3(7, 8, 9));
        // A target parameter that holds nothing leaves the action with its own position, here (7,
        // 8, 9).
        empty->target = Holding(nullptr);
        auto* positionWeight = OnCat<SetIKPositionWeight>();
        positionWeight->goal = AvatarIKGoal::LeftHand;
        positionWeight->value = Constant<FloatParameter>(0.5f);
        auto* rotation = OnCat<SetIKRotation>();
        rotation->goal = AvatarIKGoal::RightFoot;
        rotation->euler = Constant<Vector3Parameter>(Vector3(0, 90, 0));
        // Position and rotation weights use different goals and values, so a mix-up of the two
        // would show.
        auto* rotationWeight = OnCat<SetIKRotationWeight>();
        rotationWeight->goal = AvatarIKGoal::RightFoot;
        rotationWeight->value = Constant<FloatParameter>(0.25f);
        auto* lookAt = OnCat<SetLookAtPosition>();
        lookAt->position = Constant<Vector3Parameter>(Vector3(1, 1, 1));
        lookAt->target = Holding(toy);
        auto* lookWeights = OnCat<SetLookAtWeight>();
        // The five weights are all different, so swapped arguments cannot go unnoticed.
        lookWeights->weight = Constant<FloatParameter>(0.9f);
        lookWeights->bodyWeight = Constant<FloatParameter>(0.1f);
        lookWeights->headWeight = Constant<FloatParameter>(0.8f);
        lookWeights->eyesWeight = Constant<FloatParameter>(0.3f);
        lookWeights->clampWeight = Constant<FloatParameter>(0.6f);
        Engine::AnimatorController* controller = AnimatorTests::MakeCatController();
        // The pass is switched on the second layer, index 1, before the controller is handed to
        // the animator.
        controller->layers[1].ikPass = ikPass;
        StartAnimated(controller);
        // The first round leaves the toy at (9, 9, 9), so it is put back for the second.
        toy->transform()->SetPosition({4, 5, 6});

        Frames(3);
        if (ikPass) {
            // The toy's position replaces (1, 2, 3) for the left hand. The right hand keeps (1, 2,
            // 3), because its target is passed over.
            EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(4, 5, 6));
            EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::RightHand), Vector3(1, 2, 3));
            EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftFoot), Vector3(7, 8, 9));
            EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.5f);
            EXPECT_EQ(animator->GetIKRotation(AvatarIKGoal::RightFoot), Engine::Quaternion::Euler(0, 90, 0));
            EXPECT_FLOAT_EQ(animator->GetIKRotationWeight(AvatarIKGoal::RightFoot), 0.25f);
            EXPECT_EQ(animator->lookAt().position, Vector3(4, 5, 6));
            EXPECT_FLOAT_EQ(animator->lookAt().weight, 0.9f);
            EXPECT_FLOAT_EQ(animator->lookAt().bodyWeight, 0.1f);
            EXPECT_FLOAT_EQ(animator->lookAt().headWeight, 0.8f);
            EXPECT_FLOAT_EQ(animator->lookAt().eyesWeight, 0.3f);
            EXPECT_FLOAT_EQ(animator->lookAt().clampWeight, 0.6f);
            // The next pass follows the target.
            toy->transform()->SetPosition({0, 1, 0});
            Step();
            EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(0, 1, 0));
        } else {
            // Without a pass the goals and weights keep their zero defaults, although the same
            // actions are active in Idle.
            EXPECT_EQ(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3::zero);
            EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.0f);
            EXPECT_FLOAT_EQ(animator->lookAt().weight, 0.0f);
        }
        // A pass hook that does not come from the animator's IK pass is let by silently.
        toy->transform()->SetPosition({9, 9, 9});
        // The hook is delivered by hand, outside the animation step. With the toy at (9, 9, 9), a
        // write by the action would be visible in the goal.
        Engine::DeliverHook(*Cat(), &Engine::Component::OnAnimatorIK, 1);
        EXPECT_NE(animator->GetIKPosition(AvatarIKGoal::LeftHand), Vector3(9, 9, 9));
        EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0);
        // The action stays unfinished in both rounds, so it is there for the next pass.
        EXPECT_FALSE(RunningAction<SetIKPosition>()->IsFinished());
    }
}

TEST_F(AnimatorActionsTest, MatchTargetAsksEveryFrameAndInterruptMatchTargetCompletesOnlyWhenAsked)
{
    // Both rounds begin the same match and interrupt it; only completeMatch differs.
    for (const bool complete : {true, false}) {
        SCOPED_TRACE(complete ? "complete" : "abandon");
        Engine::Animator* dancer = Animated("Dancer");
        auto* match = On<MatchTarget>(dancer);
        match->bodyPart = Engine::AvatarTarget::Root;
        match->matchPosition = Constant<Vector3Parameter>(Vector3(2, 0, 3));
        match->matchRotation = Constant<Vector3Parameter>(Vector3(0, 90, 0));
        match->positionWeight = Constant<Vector3Parameter>(Vector3(1, 1, 1));
        match->rotationWeight = Constant<FloatParameter>(1.0f);
        match->startNormalizedTime = Constant<FloatParameter>(0.0f);
        match->targetNormalizedTime = Constant<FloatParameter>(0.9f);
        auto* interrupt = On<InterruptMatchTarget>(dancer);
        interrupt->completeMatch = Constant<BoolParameter>(complete);

        match->OnEnter();
        // No frame passes between the entry and the interrupt, so the match is still pending and
        // the object has not moved.
        EXPECT_TRUE(dancer->isMatchingTarget());
        EXPECT_FALSE(match->IsFinished());
        interrupt->OnEnter();
        EXPECT_FALSE(dancer->isMatchingTarget());
        EXPECT_FALSE(interrupt->IsFinished());
        const Engine::Transform* moved = dancer->transform();
        // Completing puts the object on the target position and rotation at once; abandoning
        // leaves it where it stood, at the origin and unrotated.
        EXPECT_EQ(moved->position(), complete ? Vector3(2, 0, 3) : Vector3::zero);
        EXPECT_EQ(moved->rotation(), complete ? Engine::Quaternion::Euler(0, 90, 0) : Engine::Quaternion::identity);
        match->OnUpdate(); // asked again at every update
        EXPECT_TRUE(dancer->isMatchingTarget());
    }
}

TEST_F(AnimatorActionsTest, StopRecordingWritesTheStartAndStopTimesOfTheRecording)
{
    struct Case {
        int frameCount;
        int frames;
        float start, stop;
    };
    // Ten frames of 0.1 s are stamped 0.0 to 0.9. With room for five, those from 0.5 to 0.9
    // remain, so the start moves and the stop does not.
    const Case cases[] = {
        {100, 10, 0.0f, 0.9f}, // a frame every 0.1 s, the first at 0
        {5, 10, 0.5f, 0.9f},   // only the last five kept
        {100, 0, -1.0f, -1.0f}, // nothing recorded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.frameCount) + " of " + std::to_string(c.frames));
        Engine::Animator* dancer = Animated("Dancer");
        auto* start = On<StartRecording>(dancer);
        start->frameCount = Constant<IntParameter>(c.frameCount);
        auto* stop = On<StopRecording>(dancer);
        // Both times begin at 7, which no case expects, so even the -1 of an empty recording must
        // have been written by the action.
        stop->recorderStartTime = Constant<FloatParameter>(7.0f);
        stop->recorderStopTime = Constant<FloatParameter>(7.0f);

        start->OnEnter();
        EXPECT_EQ(dancer->recorderMode(), Engine::AnimatorRecorderMode::Record);
        // Zero frames are stepped in the last case, so the recording ends without a single entry.
        Frames(c.frames, 0.1f);
        stop->OnEnter();
        EXPECT_EQ(dancer->recorderMode(), Engine::AnimatorRecorderMode::Offline);
        // The tolerance allows for rounding when steps of 0.1 are added up.
        EXPECT_NEAR(stop->recorderStartTime->value, c.start, 1e-4f);
        EXPECT_NEAR(stop->recorderStopTime->value, c.stop, 1e-4f);
        EXPECT_FALSE(start->IsFinished());
        EXPECT_FALSE(stop->IsFinished());
    }
}

TEST_F(AnimatorActionsTest, PlaybackStartsAndStopsOnTheRecording)
{
    Engine::Animator* dancer = Animated("Dancer");
    // Three recorded frames give the playback something to start on.
    dancer->StartRecording(10);
    Frames(3);
    dancer->StopRecording();
    On<StartPlayback>(dancer)->OnEnter();
    EXPECT_EQ(dancer->recorderMode(), Engine::AnimatorRecorderMode::Playback);
    On<StopPlayback>(dancer)->OnEnter();
    EXPECT_EQ(dancer->recorderMode(), Engine::AnimatorRecorderMode::Offline);
}

TEST_F(AnimatorActionsTest, SetAvatarSetsOnEntryAndGetAvatarReadsIt)
{
    Engine::Animator* dancer = Animated("Dancer");
    auto* skeleton = Engine::DataAsset::Create<Engine::Avatar>();
    auto* set = On<SetAvatar>(dancer);
    set->avatar = Holding(skeleton);
    set->everyFrame = true;
    auto* get = On<GetAvatar>(dancer);
    // The store begins with nothing, so the avatar found in it later was put there by GetAvatar.
    get->store = Holding(nullptr);

    set->OnEnter();
    EXPECT_EQ(dancer->avatar.Get(), skeleton);
    EXPECT_FALSE(set->IsFinished()); // kept unfinished, doing nothing more
    // Runs after the entry of SetAvatar, since it reads the avatar that action has just assigned.
    get->OnEnter();
    EXPECT_EQ(get->store->value.Get(), skeleton);
}

TEST_F(AnimatorActionsTest, AMissingObjectOrAnimatorSwitchesTheActionOffWithItsWarning)
{
    using Factory = std::function<StateMachine::Action::EngineAnimator::AnimatorAction*(Engine::Object*)>;
    // Each factory builds one action type around the given object. The name beside it is needed as
    // text, because the warning quotes the registered full name.
    const std::pair<const char*, Factory> actions[] = {
        {"SetBool", [](Engine::Object* o) { return On<SetBool>(o); }},
        {"SetFloat", [](Engine::Object* o) { return On<SetFloat>(o); }},
        {"ResetTrigger", [](Engine::Object* o) { return On<ResetTrigger>(o); }},
        {"MatchTarget", [](Engine::Object* o) { return On<MatchTarget>(o); }},
        {"StopRecording", [](Engine::Object* o) { return On<StopRecording>(o); }},
        {"SetIKPosition", [](Engine::Object* o) { return On<SetIKPosition>(o); }},
    };
    Engine::SceneObject* plain = Object("Plain");
    for (const auto& [name, make] : actions) {
        const std::string type = std::string("StateMachine.Action.EngineAnimator.") + name;
        // Apart from the object nothing is assigned to the action, so the check of the object has
        // to come before its real work.
        AnimatorAction* missingObject = make(nullptr);
        missingObject->OnEnter();
        EXPECT_FALSE(missingObject->enabled) << name;
        // The whole message is compared, so its wording and spelling must match the action's text
        // to the letter.
        EXPECT_EQ(LastMessage(), "SceneObject paramter in action " + type +
                                     " is null. If you assigned the parameter in the same state, create a new state, "
                                     "transition to it and execute this action. Action disabled!");

        // The object exists this time but carries no animator, which leads to the other warning. A
        // new action is made because the first one is already disabled.
        AnimatorAction* missingAnimator = make(plain);
        missingAnimator->OnEnter();
        EXPECT_FALSE(missingAnimator->enabled) << name;
        EXPECT_EQ(LastMessage(), "Missing Component! " + type +
                                     " requires the Animator component on the SceneObject. Action disabled! If you "
                                     "added the component in the same state, create a new state to run this action.");
        EXPECT_EQ(log_.Messages().back().type, Engine::LogType::Warning);
    }
}

TEST_F(AnimatorActionsTest, GraphFilesNameEveryActionByItsFullName)
{
    const char* names[] = {"SetBool", "SetInt", "SetFloat", "SetTrigger", "ResetTrigger", "GetBool", "GetFloat",
                           "SetLayerWeight", "GetPlayingState", "Play", "CrossFade", "GetAvatar", "SetAvatar",
                           "MatchTarget", "InterruptMatchTarget", "StartPlayback", "StopPlayback", "StartRecording",
                           "StopRecording", "SetIKPosition", "SetIKPositionWeight", "SetIKRotation",
                           "SetIKRotationWeight", "SetLookAtPosition", "SetLookAtWeight"};
    // The common base is used below to show that a name leads to an action of this family and not
    // merely to some registered type.
    const rttr::type base = rttr::type::get<AnimatorAction>();
    EXPECT_EQ(base.get_name(), "StateMachine.Action.EngineAnimator.AnimatorAction");
    for (const char* name : names) {
        // An unknown name gives an invalid type instead of an error, so a missing registration
        // shows up in the checks with its name.
        const rttr::type type = rttr::type::get_by_name(std::string("StateMachine.Action.EngineAnimator.") + name);
        EXPECT_TRUE(type.is_valid() && type.is_derived_from(base)) << name;
        // Looked up on the concrete type, so the property has to be visible there even if a base
        // class registers it.
        EXPECT_TRUE(type.get_property("sceneObject").is_valid()) << name;
    }
}

TEST_F(AnimatorActionsTest, GraphFilesNameTheLimbGoalAndBodyPartAsTextAndKeepRunTimeFieldsOut)
{
    const Engine::Reflection::JsonReadContext context;
    auto* ik = Make<SetIKRotation>();
    // The value is the enumerator's name as text; the read must both succeed and set the field.
    ASSERT_TRUE(Engine::Reflection::ReadFields(*ik, nlohmann::json::parse(R"({"goal": "RightHand"})"), context));
    EXPECT_EQ(ik->goal, AvatarIKGoal::RightHand);
    auto* match = Make<MatchTarget>();
    ASSERT_TRUE(Engine::Reflection::ReadFields(*match, nlohmann::json::parse(R"({"bodyPart": "LeftFoot"})"), context));
    EXPECT_EQ(match->bodyPart, Engine::AvatarTarget::LeftFoot);

    auto* setFloat = Make<SetFloat>();
    // The hash is given a value first, so its absence from the output means the field is left out
    // and not that it was empty.
    setFloat->hash = 12;
    const nlohmann::json written = Engine::Reflection::WriteFields(*setFloat);
    // An ordinary field is present, which rules out that the two missing ones are due to an empty
    // result.
    EXPECT_TRUE(written.contains("everyFrame"));
    EXPECT_FALSE(written.contains("hash"));
    EXPECT_FALSE(written.contains("animator"));
    EXPECT_FALSE(Engine::Reflection::WriteFields(*Make<SetBool>()).contains("hash"));
}

} // namespace
