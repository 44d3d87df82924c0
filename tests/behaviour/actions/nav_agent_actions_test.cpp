/*
 * Runs the navigation agent actions on a navigation mesh and compares what they set or read with
 * the agent's own state. On() makes an action, binds it to the agent's object, applies the inputs
 * and enters it, while Step and Frames move the agents between those calls. A second fixture
 * places ApplyRootMotion in a graph whose runner shares its object with the agent and the
 * animator, since that action works in the animator's move pass and not at entry. The closing test
 * checks the reflected names of these actions and of the steering ones.
 */
#include "scene_object_fixture.h"

#include "../nav_agent_fixture.h"
#include "behaviour/actions/nav_agent_actions.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/state_machine_behaviour.h"
#include "engine/animation/animator.h"
#include "engine/core/component_events.h"
#include "engine/core/time.h"
#include "engine/animation/animator_fixture.h"
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action::UNavMeshAgent;
using StateMachine::BoolParameter;
using StateMachine::FloatParameter;
using StateMachine::StringParameter;
using StateMachine::Vector3Parameter;
using StateMachine::Action::ActionTypeName;
using StateMachine::Action::StateAction;

// The mesh fixture wraps the action fixture, so one test can make actions and move agents. The
// helpers are public because the table of setters calls On() through a plain reference to this
// class, which protected access would not allow from a derived test.
class NavAgentActionTest : public OnNavMesh<SceneObjectActionTest> {
public:
    // An action of the family on the agent's object, entered at once.
    template <class A>
    A* On(Engine::NavMeshAgent* agent, const std::function<void(A&)>& inputs = {})
    {
        A* action = Make<A>();
        // A null agent gives a parameter that holds no object, rather than a crash in the helper.
        action->sceneObject = Holding(agent ? agent->sceneObject() : nullptr);
        // Calling an empty function object would throw, and actions such as Resume are made
        // without inputs.
        if (inputs)
            inputs(*action);
        // The entry comes last because the action reads its inputs there; whatever is set
        // afterwards would miss a one-time action.
        action->OnEnter();
        return action;
    }
    std::string LastMessage() const
    {
        const std::vector<Engine::LogMessage> messages = log_.Messages();
        // With nothing logged this yields an empty text, so a comparison fails in the ordinary way
        // instead of reading past an empty list.
        return messages.empty() ? std::string() : messages.back().message;
    }
};

TEST_F(NavAgentActionTest, TheEntrySwitchesOffWithTheFamilysWarnings)
{
    using Factory = std::function<NavMeshAgentAction*()>;
    // Factories and not finished actions, because each of the 17 types is needed twice: once
    // without an object and once without an agent.
    const Factory factories[] = {
        [] { return Make<SetDestination>(); },      [] { return Make<SetSpeed>(); },
        [] { return Make<SetAngularSpeed>(); },     [] { return Make<SetStoppingDistance>(); },
        [] { return Make<SetUpdatePosition>(); },   [] { return Make<SetUpdateRotation>(); },
        [] { return Make<SetAutoTraverseOffMeshLink>(); }, [] { return Make<Stop>(); },
        [] { return Make<Resume>(); },              [] { return Make<CompleteOffMeshLink>(); },
        [] { return Make<GetVelocity>(); },         [] { return Make<GetDesiredVelocity>(); },
        [] { return Make<GetProjectedVelocity>(); }, [] { return Make<GetRemainingDistance>(); },
        [] { return Make<GetAngularVelocity>(); },  [] { return Make<GetCurrentOffMeshLinkData>(); },
        [] { return Make<ApplyRootMotion>(); },
    };
    // Carries no agent. One object serves all rows, as a disabled action leaves it alone.
    Engine::SceneObject* plain = Object("Plain");
    for (const Factory& make : factories) {
        NavMeshAgentAction* missingObject = make();
        const std::string type = ActionTypeName(*missingObject);
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the type name begins with the prefix.
        EXPECT_EQ(type.rfind("StateMachine.Action.UNavMeshAgent.", 0), 0u) << type;
        missingObject->sceneObject = Holding(nullptr);
        missingObject->OnEnter();
        EXPECT_FALSE(missingObject->enabled) << type;
        EXPECT_EQ(LastMessage(), "SceneObject paramter in action " + type +
                                     " is null. If you assigned the parameter in the same state, create a new state, "
                                     "transition to it and execute this action. Action disabled!");

        // A new action is needed, since the first one is already switched off.
        NavMeshAgentAction* missingAgent = make();
        missingAgent->sceneObject = Holding(plain);
        missingAgent->OnEnter();
        EXPECT_FALSE(missingAgent->enabled) << type;
        EXPECT_FALSE(missingAgent->IsFinished()) << type << ": a disabled action does no work";
        EXPECT_EQ(LastMessage(), "Missing Component! " + type +
                                     " requires the NavMeshAgent component on the SceneObject. Action disabled!If you "
                                     "added the component in the same state, create a new state to run this action.");
        // The text alone does not tell the level, so it is checked on the same last message.
        EXPECT_EQ(log_.Messages().back().type, Engine::LogType::Warning);
    }
}

TEST_F(NavAgentActionTest, TheSettersSetTheAgentAndFinishByTheirPattern)
{
    // run receives the fixture and the agent as arguments, so the lambdas in the table need no
    // captures. finishes is the expected state right after the entry.
    struct Case {
        std::function<StateAction*(NavAgentActionTest&, Engine::NavMeshAgent*)> run;
        std::function<bool(const Engine::NavMeshAgent&)> set;
        bool finishes;
    };
    const Case cases[] = {
        {[](NavAgentActionTest& t, Engine::NavMeshAgent* a) {
             // 1.25, like the other numbers in this table, has an exact binary form, so the
             // agent's value can be compared for equality.
             return t.On<SetSpeed>(a, [](SetSpeed& s) { s.speed = Constant<FloatParameter>(1.25f); });
         },
         [](const Engine::NavMeshAgent& a) { return a.speed == 1.25f; }, true},
        {[](NavAgentActionTest& t, Engine::NavMeshAgent* a) {
             return t.On<SetAngularSpeed>(a, [](SetAngularSpeed& s) { s.angularSpeed = Constant<FloatParameter>(45.0f); });
         },
         [](const Engine::NavMeshAgent& a) { return a.angularSpeed == 45.0f; }, true},
        {[](NavAgentActionTest& t, Engine::NavMeshAgent* a) {
             return t.On<SetStoppingDistance>(a, [](SetStoppingDistance& s) { s.value = Constant<FloatParameter>(0.75f); });
         },
         [](const Engine::NavMeshAgent& a) { return a.stoppingDistance == 0.75f; }, true},
        {[](NavAgentActionTest& t, Engine::NavMeshAgent* a) {
             return t.On<SetUpdatePosition>(a, [](SetUpdatePosition& s) { s.value = Constant<BoolParameter>(false); });
         },
         [](const Engine::NavMeshAgent& a) { return !a.updatePosition; }, true},
        {[](NavAgentActionTest& t, Engine::NavMeshAgent* a) {
             return t.On<SetUpdateRotation>(a, [](SetUpdateRotation& s) { s.value = Constant<BoolParameter>(false); });
         },
         [](const Engine::NavMeshAgent& a) { return !a.updateRotation; }, true},
        {[](NavAgentActionTest& t, Engine::NavMeshAgent* a) {
             // This setter does its work at entry and yet stays unfinished, so it is the one row
             // that ends in false.
             return t.On<SetAutoTraverseOffMeshLink>(
                 a, [](SetAutoTraverseOffMeshLink& s) { s.value = Constant<BoolParameter>(false); });
         },
         [](const Engine::NavMeshAgent& a) { return !a.autoTraverseOffMeshLink; }, false},
        {[](NavAgentActionTest& t, Engine::NavMeshAgent* a) { return t.On<Stop>(a); },
         [](const Engine::NavMeshAgent& a) { return a.isStopped(); }, true},
    };
    for (const Case& c : cases) {
        // A new agent for each row, so a setting made by an earlier row cannot pass for this one's
        // work.
        Engine::NavMeshAgent* agent = Walker({-8, 0, 8});
        const StateAction* action = c.run(*this, agent);
        EXPECT_TRUE(action->enabled) << ActionTypeName(*action);
        EXPECT_TRUE(c.set(*agent)) << ActionTypeName(*action);
        EXPECT_EQ(action->IsFinished(), c.finishes) << ActionTypeName(*action);
    }
}

TEST_F(NavAgentActionTest, SetDestinationTakesTheTargetUnlessItIsNone)
{
    Engine::NavMeshAgent* agent = Walker({-8, 0, 8});
    // The bowl lies 6 units from the fixed destination (-8, 0, 2), so a tolerance of 0.05 leaves
    // no doubt which of the two was taken.
    Engine::SceneObject* bowl = Object("Bowl", {-2, 0, 2});
    // Both inputs are always given and only the target varies, so the returned point shows which
    // one the action preferred.
    const auto walkTo = [&](StateMachine::ObjectParameter* target) {
        On<SetDestination>(agent, [&](SetDestination& s) {
            s.destination = Constant<Vector3Parameter>(Engine::Vector3(-8, 0, 2));
            s.target = target;
        });
        // The destination is read back after the agent has had one frame with it.
        Step();
        return agent->destination();
    };
    EXPECT_LT(Flat(walkTo(Holding(bowl)), {-2, 0, 2}), 0.05f);
    StateMachine::ObjectParameter* none = Holding(bowl);
    // The parameter still holds the bowl; the flag alone makes the action fall back on the
    // position.
    none->isNone = true;
    EXPECT_LT(Flat(walkTo(none), {-8, 0, 2}), 0.05f);
    // A target that is not marked as none but holds no object falls back as well, without an
    // error.
    EXPECT_LT(Flat(walkTo(Holding(nullptr)), {-8, 0, 2}), 0.05f);
}

TEST_F(NavAgentActionTest, StopWithUpdatesAndResume)
{
    Engine::NavMeshAgent* agent = Walker({-8, 0, 8});
    agent->SetDestination({-2, 0, 8});
    // Gets the agent walking first; stopping one that stands still would prove nothing.
    Frames(10);
    On<Stop>(agent, [](Stop& s) { s.stopUpdates = Constant<BoolParameter>(true); });
    // Taken right after the entry, with no frame in between, so even a short glide to a halt would
    // show in the comparison below.
    const Engine::Vector3 stopped = At(agent);
    Frames(10);
    EXPECT_EQ(At(agent), stopped);
    // No destination is set again: the agent has to take up the walk it was on before the stop.
    const StateAction* resume = On<Resume>(agent);
    // Like the link setter, this action does its work at entry but does not report itself
    // finished.
    EXPECT_FALSE(resume->IsFinished());
    EXPECT_FALSE(agent->isStopped());
    Frames(10);
    EXPECT_GT(Flat(At(agent), stopped), 0.1f);
}

TEST_F(NavAgentActionTest, TheGettersReadTheWalkingAgent)
{
    Engine::NavMeshAgent* agent = Walker({-8, 0, 8});
    agent->SetDestination({-2, 0, 8});
    // A few frames in motion, so that the velocities and the remaining distance have something to
    // show.
    Frames(5);
    auto* remaining = On<GetRemainingDistance>(agent, [](GetRemainingDistance& g) {
        // A remaining distance below zero cannot come from the walk, so -1 marks an output that
        // was not written.
        g.store = Constant<FloatParameter>(-1.0f);
        // Keeps the action unfinished, which lets the later OnUpdate read the distance a second
        // time.
        g.everyFrame = true;
    });
    auto* velocity = On<GetVelocity>(agent, [](GetVelocity& g) { g.store = Constant<Vector3Parameter>(); });
    auto* desired = On<GetDesiredVelocity>(agent, [](GetDesiredVelocity& g) { g.store = Constant<Vector3Parameter>(); });
    auto* projected = On<GetProjectedVelocity>(agent, [](GetProjectedVelocity& g) {
        g.velocity = Constant<Vector3Parameter>();
        g.magnitude = Constant<FloatParameter>();
    });
    auto* turning = On<GetAngularVelocity>(agent, [](GetAngularVelocity& g) {
        g.responseTime = Constant<FloatParameter>(0.5f);
        g.store = Constant<FloatParameter>(-1.0f);
    });
    // No frame passes between the entries and these checks, so the agent still reports the very
    // values that the actions read.
    EXPECT_FLOAT_EQ(remaining->store->Value(), agent->remainingDistance());
    EXPECT_FALSE(remaining->IsFinished());
    EXPECT_EQ(velocity->store->Value(), agent->velocity());
    EXPECT_EQ(desired->store->Value(), agent->desiredVelocity());
    // The part of the desired velocity that points where the agent faces. With a desired (3, 0, 0)
    // and a heading halfway between x and z, the projection is (1.5, 0, 1.5) with a magnitude of
    // about 2.12; facing along z it would be zero.
    const Engine::Vector3 along =
        Engine::Vector3::Project(agent->desiredVelocity(), agent->transform()->forward());
    EXPECT_EQ(projected->velocity->Value(), along);
    EXPECT_FLOAT_EQ(projected->magnitude->Value(), along.Magnitude());
    EXPECT_TRUE(turning->IsFinished());

    const float before = remaining->store->Value();
    Frames(5);
    // Frames moves the agent but does not run this loose action, so the update is called by hand.
    // The agent has walked on in the meantime, and the new distance must be smaller.
    remaining->OnUpdate();
    EXPECT_LT(remaining->store->Value(), before);

    // Standing still there is no desired velocity, hence no turn.
    Engine::NavMeshAgent* idle = Walker({5, 0, -5}, "Idle");
    Step();
    auto* still = On<GetAngularVelocity>(idle, [](GetAngularVelocity& g) {
        g.responseTime = Constant<FloatParameter>(0.5f);
        g.store = Constant<FloatParameter>(-1.0f);
    });
    // The preset was -1, so 0 was really written and is not just left over.
    EXPECT_EQ(still->store->Value(), 0.0f);
}

TEST_F(NavAgentActionTest, TheLinkDataAndItsCompletion)
{
    Engine::NavMeshAgent* agent = Walker({2, 0, 5});
    // With automatic crossing on, the agent would pass the link by itself; off, it waits there and
    // the link data can be read.
    On<SetAutoTraverseOffMeshLink>(agent, [](SetAutoTraverseOffMeshLink& s) { s.value = Constant<BoolParameter>(false); });
    agent->SetDestination({0, 0, 20});
    // Without reaching the link the checks below have no meaning, so the test stops here if the
    // wait gives no positive result.
    ASSERT_GT(StepUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    auto* data = On<GetCurrentOffMeshLinkData>(agent, [](GetCurrentOffMeshLinkData& g) {
        // Both flags start as false and the type as an empty text, so the values expected below
        // can only come from the action.
        g.activated = Constant<BoolParameter>(false);
        g.endPos = Constant<Vector3Parameter>();
        g.linkType = Constant<StringParameter>(std::string());
        g.startPos = Constant<Vector3Parameter>();
        g.valid = Constant<BoolParameter>(false);
    });
    EXPECT_TRUE(data->activated->Value());
    // The link spans the gap from z = 9 to z = 18, and the agent waits at its near end.
    EXPECT_NEAR(data->endPos->Value().z, 18.0f, 0.05f);
    EXPECT_EQ(data->linkType->Value(), "JumpAcross");
    EXPECT_NEAR(data->startPos->Value().z, 9.0f, 0.05f);
    EXPECT_TRUE(data->valid->Value());

    const StateAction* complete = On<CompleteOffMeshLink>(agent);
    EXPECT_FALSE(complete->IsFinished());
    // No frame has run since the entry, so completing the link moves the agent across at once and
    // takes it off the link.
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_NEAR(At(agent).z, 18.0f, 0.05f);
}

// ApplyRootMotion on the runner's own object, which carries the agent and an animator.
class ApplyRootMotionTest : public NavAgentActionTest {
protected:
    // Hides the plain Start of the base fixture, because here the runner's object needs an agent
    // and, if asked for, an animator beside the runner.
    void Start(bool fromAnimation, bool withAnimator = true)
    {
        // The action goes into the graph before the graph is handed to the runner below.
        auto* action = Append<ApplyRootMotion>();
        action->sceneObject = Owner();
        action->value = Constant<BoolParameter>(fromAnimation);
        Engine::SceneObject* cat = Engine::SceneObject::Create("Cat");
        // The object stays inactive until its components and the graph are in place, so the runner
        // does not begin with a half-built object.
        cat->SetActive(false);
        agent = cat->AddComponent<Engine::NavMeshAgent>();
        if (withAnimator) {
            animator = cat->AddComponent<Engine::Animator>();
            animator->SetController(AnimatorTests::MakeCatController());
        }
        runner = cat->AddComponent<StateMachine::StateMachineBehaviour>();
        runner->stateMachine = graph;
        cat->SetActive(true);
        Step(); // the runner enters its default state in its first frame
    }
    // Delivers the move hook directly, so a test can look at the effect of a single pass without
    // letting a frame go by.
    void RootMotionPass() { Engine::DeliverHook(*Cat(), &Engine::Component::OnAnimatorMove); }

    Engine::NavMeshAgent* agent = nullptr;
    // Stays null when Start is called without an animator.
    Engine::Animator* animator = nullptr;
};

TEST_F(ApplyRootMotionTest, ItWorksOnlyInTheRootMotionPass)
{
    Start(false);
    // Switched off by hand, so that the action handing the turning back to the agent becomes
    // visible.
    agent->updateRotation = false;
    // The step in Start has already entered the action, and this adds the IK pass. Neither may
    // change the flag.
    Engine::DeliverHook(*Cat(), &Engine::Component::OnAnimatorIK, 0);
    EXPECT_FALSE(agent->updateRotation) << "neither the entry nor the IK pass hands the turning over";
    RootMotionPass();
    EXPECT_TRUE(agent->updateRotation) << "with value false the agent turns the object";
}

TEST_F(ApplyRootMotionTest, WithValueTheAnimationTurnsTheObjectAndSetsTheAgentsSpeed)
{
    Start(true);
    // Turned a quarter away about the vertical axis, so that taking over the animator's rotation
    // is a real change.
    Cat()->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    // A speed the animation did not cause; the pass has to replace it and not add to it.
    agent->SetVelocity({3, 0, 0});
    RootMotionPass();
    EXPECT_FALSE(agent->updateRotation);
    EXPECT_EQ(Cat()->transform()->rotation(), animator->rootRotation());
    // The animator reports a distance per frame, and dividing by the frame time makes it a speed:
    // 0.05 units in 0.02 seconds would be 2.5 units per second. Both sides are exact because no
    // frame lies between.
    EXPECT_EQ(agent->velocity(), animator->deltaPosition() / Engine::Time::deltaTime());
}

TEST_F(ApplyRootMotionTest, InTheFramesRootMotionPassTheWalkAnimationMovesTheAgent)
{
    Start(true);
    const Engine::Vector3 start = At(agent);
    animator->SetFloat("Forward", 1.0f);
    // Here the pass comes from the frames themselves and not from the helper, so this also covers
    // that the hook reaches the running action.
    Frames(60);
    EXPECT_GT(agent->velocity().z, 0.5f);
    EXPECT_NEAR(agent->velocity().x, 0.0f, 0.05f);
    // The agent was given no destination, so any way it makes along z comes from the animation.
    EXPECT_GT(At(agent).z - start.z, 0.3f) << "walked forward by the animation, on the mesh";
}

TEST_F(ApplyRootMotionTest, WithoutValueTheWalkAnimationLeavesTheObjectToTheAgent)
{
    Start(false);
    const Engine::Vector3 start = At(agent);
    // The same walk animation and the same 60 frames as in the test before; only the action's
    // value differs.
    animator->SetFloat("Forward", 1.0f);
    Frames(60);
    EXPECT_TRUE(agent->updateRotation);
    EXPECT_LT(Flat(At(agent), start), 0.01f) << "the agent has no path to walk";
}

TEST_F(ApplyRootMotionTest, WithoutAnAnimatorItSwitchesOff)
{
    // The agent is there, so the common check passes and only the action's own demand for an
    // animator fails.
    Start(true, false);
    const auto* action = RunningAction<ApplyRootMotion>();
    EXPECT_FALSE(action->enabled);
    const std::string warning = "Missing Component! StateMachine.Action.UNavMeshAgent.ApplyRootMotion requires the "
                                "Animator component on the SceneObject. Action disabled!";
    int found = 0;
    // Each comparison counts as 1 or 0, so the sum is the number of exact matches. Other messages
    // may be in the log, but this warning must come once and not again in later frames.
    for (const Engine::LogMessage& message : log_.Messages())
        found += message.type == Engine::LogType::Warning && message.message == warning;
    EXPECT_EQ(found, 1);
}

} // namespace

namespace {

using StateMachine::Action::StateAction;

// Needs no scene and hence no fixture: the names are in place before the first test runs.
TEST(NavigationRegistrationTest, GraphFilesNameEveryActionAndTheFieldsItInherits)
{
    // Each row pairs a type name with fields that a graph file may set on it. Inherited ones such
    // as sceneObject are listed again, because they must be found through the derived type too.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"StateMachine.Action.UNavMeshAgent.SetDestination", {"sceneObject", "destination", "target", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.SetSpeed", {"sceneObject", "speed", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.SetAngularSpeed", {"sceneObject", "angularSpeed", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.SetStoppingDistance", {"sceneObject", "value", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.SetUpdatePosition", {"sceneObject", "value", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.SetUpdateRotation", {"sceneObject", "value", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.SetAutoTraverseOffMeshLink", {"sceneObject", "value"}},
        {"StateMachine.Action.UNavMeshAgent.Stop", {"sceneObject", "stopUpdates", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.Resume", {"sceneObject"}},
        {"StateMachine.Action.UNavMeshAgent.CompleteOffMeshLink", {"sceneObject"}},
        {"StateMachine.Action.UNavMeshAgent.GetVelocity", {"sceneObject", "store", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.GetDesiredVelocity", {"sceneObject", "store", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.GetProjectedVelocity", {"sceneObject", "velocity", "magnitude", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.GetRemainingDistance", {"sceneObject", "store", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.GetAngularVelocity", {"sceneObject", "responseTime", "store", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.GetCurrentOffMeshLinkData",
         {"sceneObject", "activated", "endPos", "linkType", "startPos", "valid", "everyFrame"}},
        {"StateMachine.Action.UNavMeshAgent.ApplyRootMotion", {"sceneObject", "value"}},
        {"StateMachine.Action.Patrol", {"sceneObject", "speed", "angularSpeed", "threshold", "waypointRoot"}},
        {"StateMachine.Action.Seek", {"sceneObject", "target", "speed", "angularSpeed", "stoppingDistance"}},
        {"StateMachine.Action.Wander",
         {"sceneObject", "startPosition", "speed", "angularSpeed", "threshold", "wanderDistance", "turnRate"}},
        {"StateMachine.Action.Flee", {"sceneObject", "target", "speed", "angularSpeed", "fleedDistance", "targetPosition"}},
    };
    for (const auto& [name, fields] : cases) {
        const rttr::type type = rttr::type::get_by_name(name);
        // An unknown name ends the test at once, as looking for fields on an invalid type would
        // only add failures that say nothing new.
        ASSERT_TRUE(type.is_valid() && type.is_derived_from<StateAction>()) << name;
        for (const char* field : fields)
            EXPECT_TRUE(type.get_property(field).is_valid()) << name << "." << field;
    }
    // The once-unfinished ones have no repeat to author; the steering ones steer until the state ends.
    for (const char* name : {"StateMachine.Action.UNavMeshAgent.SetAutoTraverseOffMeshLink",
                             "StateMachine.Action.UNavMeshAgent.Resume", "StateMachine.Action.UNavMeshAgent.ApplyRootMotion",
                             "StateMachine.Action.Patrol", "StateMachine.Action.Wander"})
        EXPECT_FALSE(rttr::type::get_by_name(name).get_property("everyFrame").is_valid()) << name;
}

} // namespace
