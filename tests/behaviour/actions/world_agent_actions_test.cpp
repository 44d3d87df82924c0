/*
 * Checks the actions that steer walking agents: how they refuse to work without an object or
 * agent, and which destination they hand to navigation. Most tests enter an action directly
 * through the On helper and call OnUpdate by hand, while one runs a state graph to see what
 * repeated entries do. Entry passes the goal to the agent, and the tests call Step before reading
 * the destination back from the navigation agent. Being disabled and being finished are separate
 * states throughout, and the tests check them separately.
 */
#include "world_agent_fixture.h"

#include "../nav_agent_fixture.h"
#include "behaviour/actions/cat_agent_actions.h"
#include "behaviour/actions/world_agent_actions.h"
#include "engine/navigation/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using StateMachine::ObjectParameter;
using StateMachine::Vector3Parameter;

// Stacks the navigation mesh on top of the agent helpers, so that agents made by AgentAt have a
// floor to find paths on.
class WalkingAgentActionTest : public OnNavMesh<WorldAgentActionTest> {};

// Every action of the family, as made in code (entered with its inputs empty).
using Factory = std::function<WorldAgentAction*()>;
// These are factories and not ready instances because the test below needs two fresh actions of a
// type: a failed entry switches an action off, which would spoil the second case. An action left
// out of this list is not covered by that test.
const Factory kFamily[] = {
    [] { return Engine::DataAsset::Create<WorldAgentFlee>(); },
    [] { return Engine::DataAsset::Create<WorldAgentMoveToPoint>(); },
    [] { return Engine::DataAsset::Create<WorldAgentSetDestination>(); },
    [] { return Engine::DataAsset::Create<WorldAgentStop>(); },
    [] { return Engine::DataAsset::Create<CatAgentEnableAction>(); },
    [] { return Engine::DataAsset::Create<CatAgentEnterCatBox>(); },
    [] { return Engine::DataAsset::Create<CatAgentGetAction>(); },
    [] { return Engine::DataAsset::Create<CatAgentGetCatBasket>(); },
    [] { return Engine::DataAsset::Create<CatAgentGetCatBox>(); },
    [] { return Engine::DataAsset::Create<CatAgentGetClosestCat>(); },
    [] { return Engine::DataAsset::Create<CatAgentGetDrinkingBowl>(); },
    [] { return Engine::DataAsset::Create<CatAgentGetFeedingBowl>(); },
    [] { return Engine::DataAsset::Create<CatAgentGetRandomAction>(); },
    [] { return Engine::DataAsset::Create<CatAgentGetState>(); },
    [] { return Engine::DataAsset::Create<CatAgentGetValues>(); },
    [] { return Engine::DataAsset::Create<CatAgentSetClosestCat>(); },
};

TEST_F(WalkingAgentActionTest, TheEntrySwitchesOffWithoutAnObjectOrWithoutAWalkingAgent)
{
    Engine::SceneObject* plain = Object("Plain");
    for (const Factory& make : kFamily) {
        WorldAgentAction* missingObject = make();
        const std::string type = ActionTypeName(*missingObject);
        // The parameter itself exists but holds no object, which is a different case from the
        // plain object below that lacks the agent component.
        missingObject->sceneObject = Holding(nullptr);
        // Clearing the log before entry lets the comparison demand exactly one warning, from this
        // action alone. The text is matched word for word, so a change of wording in the actions
        // has to be made here too.
        log_.Clear();
        missingObject->OnEnter();
        EXPECT_FALSE(missingObject->enabled) << type;
        EXPECT_EQ(Warnings(), (std::vector<std::string>{
                                  "[]SceneObject paramter in action " + type +
                                  " is null. If you assigned the parameter in the same state, create a new state, "
                                  "transition to it and execute this action. Action disabled!"}));

        WorldAgentAction* missingAgent = make();
        missingAgent->sceneObject = Holding(plain);
        log_.Clear();
        missingAgent->OnEnter();
        EXPECT_FALSE(missingAgent->enabled) << type;
        // Switching off must not count as finishing, or a caller checking IsFinished would take
        // the skipped work for done.
        EXPECT_FALSE(missingAgent->IsFinished()) << type << ": a disabled action does no work";
        EXPECT_EQ(Warnings(), (std::vector<std::string>{
                                  "Missing Component! " + type +
                                  " requires the WorldAgent component on the SceneObject. Action disabled! If you "
                                  "added the component in the same state, create a new state to run this action."}));
    }
}

TEST_F(WalkingAgentActionTest, AnObjectWithoutAWalkingAgentIsWarnedOnceAndStaysOffForTheCopysLife)
{
    auto* steer = Append<WorldAgentSetDestination>();
    steer->sceneObject = Owner();
    steer->destination = Constant<Vector3Parameter>(Engine::Vector3(-8, 0, 2));
    // The probe comes after the steering action in Idle and records its entries in the journal,
    // which proves that the state was really entered again while only one warning appeared.
    AddAction(idle, "probe");
    StateMachine::State* rest = AddState(graph, "Rest");
    // Both conditions hold all the time, so the machine keeps swinging between Idle and Rest, and
    // six frames are enough for at least two entries of Idle.
    AddCondition(AddTransition(idle, rest), "rest", true);
    AddCondition(AddTransition(rest, idle), "again", true);
    Start();
    Frames(6);
    EXPECT_GE(std::count(Journal().begin(), Journal().end(), "probe:Enter"), 2) << "Idle is entered again and again";
    EXPECT_EQ(Warnings(), (std::vector<std::string>{
                              "Missing Component! StateMachine.Action.WorldAgentSetDestination requires the WorldAgent "
                              "component on the SceneObject. Action disabled! If you added the component in the same "
                              "state, create a new state to run this action."}));

    // A walking agent added later is not steered by this copy.
    Cat()->transform()->SetPosition({-8, 0, 8});
    // The cat is first moved onto the mesh and gets its navigation agent before the walking agent,
    // the same order AgentAt uses. The object now has everything the action asks for, so the
    // missing path shows that the action stayed off.
    Engine::NavMeshAgent* navigation = Cat()->AddComponent<Engine::NavMeshAgent>();
    Cat()->AddComponent<Mewsly::WorldAgent>();
    Frames(6);
    EXPECT_FALSE(RunningAction<WorldAgentSetDestination>()->enabled);
    EXPECT_FALSE(navigation->hasPath() || navigation->pathPending());
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(WalkingAgentActionTest, MoveToPointFollowsAMovingTargetEveryFrame)
{
    auto* cat = AgentAt({-8, 0, 8});
    Engine::SceneObject* owner = Object("Owner", {-2, 0, 2});
    auto* follow = On<WorldAgentMoveToPoint>(cat->sceneObject(), [&](WorldAgentMoveToPoint& move) {
        move.everyFrame = true;
        // This destination is a decoy: the target is set as well and must win, so the agent may
        // not head for (-8, 0, -8).
        move.destination = Constant<Vector3Parameter>(Engine::Vector3(-8, 0, -8));
        move.target = Holding(owner);
    });
    // With everyFrame set the action goes on after entry, ready to pass on new positions.
    EXPECT_FALSE(follow->IsFinished());
    const Engine::Vector3 path[] = {{-3, 0, 0}, {-4, 0, -3}, {-6, 0, -5}};
    // Each round checks the position handed over before it, then moves the owner and calls
    // OnUpdate to pass on the new place. The first round therefore checks (-2, 0, 2) from the
    // entry, the second (-3, 0, 0), and the step after the loop checks the last point, (-6, 0,
    // -5).
    for (const Engine::Vector3& at : path) {
        Step();
        EXPECT_LT(Flat(cat->NavMeshAgent()->destination(), owner->transform()->position()), 0.05f);
        owner->transform()->SetPosition(at);
        follow->OnUpdate();
    }
    Step();
    EXPECT_LT(Flat(cat->NavMeshAgent()->destination(), path[2]), 0.05f);
}

TEST_F(WalkingAgentActionTest, MoveToPointWithATargetMarkedNoneAndSetDestinationWalkToTheDestination)
{
    struct Case {
        const char* name;
        // Both cases return the common base type, so one loop can check them. The SetDestination
        // case ignores the second argument, as it sets no target.
        std::function<StateMachine::Action::StateAction*(Engine::SceneObject*, ObjectParameter*)> enter;
    };
    const Engine::Vector3 destination{-8, 0, -8};
    const Case cases[] = {
        {"MoveToPoint",
         [&](Engine::SceneObject* object, ObjectParameter* target) {
             return On<WorldAgentMoveToPoint>(object, [&](WorldAgentMoveToPoint& move) {
                 move.destination = Constant<Vector3Parameter>(destination);
                 move.target = target;
             });
         }},
        {"SetDestination", [&](Engine::SceneObject* object, ObjectParameter*) {
             return On<WorldAgentSetDestination>(
                 object, [&](WorldAgentSetDestination& steer) { steer.destination = Constant<Vector3Parameter>(destination); });
         }},
    };
    for (const Case& c : cases) {
        Engine::SceneObject* owner = Object("Owner", {-2, 0, 2});
        ObjectParameter* none = Holding(owner);
        // The parameter still holds the owner at (-2, 0, 2), yet the none mark must make the
        // action ignore it and use the destination.
        none->isNone = true;
        auto* cat = AgentAt({-8, 0, 8});
        const StateMachine::Action::StateAction* action = c.enter(cat->sceneObject(), none);
        // Without everyFrame the work is done on entry: the goal is handed over once, and finished
        // does not mean that the cat has arrived.
        EXPECT_TRUE(action->IsFinished()) << c.name;
        Step();
        EXPECT_LT(Flat(cat->NavMeshAgent()->destination(), destination), 0.05f) << c.name;
    }
}

TEST_F(WalkingAgentActionTest, FleeSetsOffAndStopEndsTheWalkBothStayingUnfinished)
{
    auto* cat = AgentAt({-8, 0, 8});
    auto* flee = On<WorldAgentFlee>(cat->sceneObject(), [](WorldAgentFlee& away) {
        away.fleeDistance = Constant<StateMachine::FloatParameter>(3.0f);
        // The threat stands 3 behind the cat on the z axis, so the cat flees towards +z, with (-8,
        // 0, 11) as the first place to try. No target object is set, so this position is used.
        away.targetPosition = Constant<Vector3Parameter>(Engine::Vector3(-8, 0, 5));
    });
    EXPECT_TRUE(cat->IsSteering());
    // No frame passes between the two actions. A stop that is not smooth must therefore end the
    // steering and bring the speed to exactly 0 within its own entry.
    auto* stop = On<WorldAgentStop>(cat->sceneObject(), [](WorldAgentStop& halt) { halt.smooth = false; });
    EXPECT_FALSE(cat->IsSteering());
    EXPECT_EQ(cat->CurrentSpeed(), 0.0f);
    EXPECT_TRUE(flee->enabled && stop->enabled);
    // Neither action reports an end after entry, even though the walk is over, so code that waits
    // for IsFinished would not move on here.
    EXPECT_FALSE(flee->IsFinished());
    EXPECT_FALSE(stop->IsFinished());
}

} // namespace
