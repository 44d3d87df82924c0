/*
 * Tests how patrol, seek, wander and flee actions drive an agent on a navigation mesh. Tests of
 * entry behaviour make an action and call OnEnter directly; tests of behaviour over time append it
 * to the graph, call Start and Step, and then watch the frames. Objects and numbers are wrapped in
 * parameters before the start, because the runner works on its own copy of the graph and
 * RunningAction fetches the action from there. Results are mostly read from the agent, such as its
 * destination, speed and position, and from the log for the warnings.
 */
#include "scene_object_fixture.h"

#include "../nav_agent_fixture.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/actions/steering_actions.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using StateMachine::FloatParameter;
using StateMachine::Vector3Parameter;

class SteeringTest : public OnNavMesh<SceneObjectActionTest> {
protected:
    static FloatParameter* Number(float value) { return Constant<FloatParameter>(value); }
    // An empty log gives an empty text, so a missing warning shows up as a failed comparison
    // instead of a read past the end of an empty vector.
    std::string LastMessage() const
    {
        const std::vector<Engine::LogMessage> messages = log_.Messages();
        return messages.empty() ? std::string() : messages.back().message;
    }
    // Counts warnings only, by part of their text; a message of another type with the same words
    // adds nothing.
    int Warnings(const std::string& text) const
    {
        int count = 0;
        for (const Engine::LogMessage& message : log_.Messages())
            count += message.type == Engine::LogType::Warning && message.message.find(text) != std::string::npos;
        return count;
    }

    // A patrol of the agent in the running graph over the children of a root at the points.
    Patrol* StartPatrol(Engine::NavMeshAgent* agent, const std::vector<Engine::Vector3>& points, float threshold)
    {
        // The points become children of one root in the order given, so Point0 is waypoint index
        // 0. An empty list leaves a root without children.
        Engine::SceneObject* root = Object("Waypoints");
        for (std::size_t i = 0; i < points.size(); ++i)
            Object("Point" + std::to_string(i), points[i], root);
        // This is the action of the graph as built. The one returned below is the running copy,
        // and only that one shows the waypoint index as it changes.
        auto* patrol = Append<Patrol>();
        patrol->sceneObject = Holding(agent->sceneObject());
        patrol->speed = Number(6.0f);
        patrol->angularSpeed = Number(720.0f);
        patrol->threshold = Number(threshold);
        patrol->waypointRoot = Holding(root);
        Start();
        Step(); // the runner enters its default state in its first frame
        return RunningAction<Patrol>();
    }
};

TEST_F(SteeringTest, TheEntryChecksWarnWithABlankAfterDisabled)
{
    using Factory = std::function<StateAction*(Engine::Object*)>;
    // Plain has no NavMeshAgent, so it passes the null check and fails the component check. Other
    // only fills the second object parameter, so that the checked object is what disables the
    // action.
    Engine::SceneObject* plain = Object("Plain");
    Engine::SceneObject* other = Object("Other");
    // Each call makes a new action, because a failed entry clears its enabled flag and the next
    // case must start enabled.
    const Factory factories[] = {
        [&](Engine::Object* o) {
            auto* a = Make<Patrol>();
            a->sceneObject = Holding(o);
            a->waypointRoot = Holding(other);
            return a;
        },
        [&](Engine::Object* o) {
            auto* a = Make<Seek>();
            a->sceneObject = Holding(o);
            a->target = Holding(other);
            return a;
        },
        [](Engine::Object* o) {
            auto* a = Make<Wander>();
            a->sceneObject = Holding(o);
            return a;
        },
        [](Engine::Object* o) {
            auto* a = Make<Flee>();
            a->sceneObject = Holding(o);
            return a;
        },
    };
    const std::string objectWarning =
        " is null. If you assigned the parameter in the same state, create a new state, transition to it and execute "
        "this action. Action disabled!";
    for (const Factory& make : factories) {
        StateAction* missingObject = make(nullptr);
        // The expected texts contain the type name with its namespaces, for example
        // StateMachine.Action.Patrol.
        const std::string type = ActionTypeName(*missingObject);
        missingObject->OnEnter();
        EXPECT_FALSE(missingObject->enabled) << type;
        EXPECT_EQ(LastMessage(), "SceneObject paramter in action " + type + objectWarning);

        StateAction* missingAgent = make(plain);
        missingAgent->OnEnter();
        EXPECT_FALSE(missingAgent->enabled) << type;
        EXPECT_EQ(LastMessage(), "Missing Component! " + type +
                                     " requires the NavMeshAgent component on the SceneObject. Action disabled! If you "
                                     "added the component in the same state, create a new state to run this action.");
        EXPECT_EQ(log_.Messages().back().type, Engine::LogType::Warning);
    }

    // Patrol checks its root and Seek its target like their object; Flee may lack its target.
    Engine::NavMeshAgent* agent = Walker({3, 0, -6});
    // The object has an agent here, so the entry gets past the object checks and reaches the
    // second parameter. The warning has the same wording as for the object and does not tell which
    // parameter was null.
    auto* patrol = Make<Patrol>();
    patrol->sceneObject = Holding(agent->sceneObject());
    patrol->waypointRoot = Holding(nullptr);
    patrol->OnEnter();
    EXPECT_FALSE(patrol->enabled);
    EXPECT_EQ(LastMessage(), "SceneObject paramter in action StateMachine.Action.Patrol" + objectWarning);
    auto* seek = Make<Seek>();
    seek->sceneObject = Holding(agent->sceneObject());
    seek->target = Holding(nullptr);
    seek->OnEnter();
    EXPECT_FALSE(seek->enabled);
    EXPECT_EQ(LastMessage(), "SceneObject paramter in action StateMachine.Action.Seek" + objectWarning);
    auto* flee = Make<Flee>();
    flee->sceneObject = Holding(agent->sceneObject());
    flee->target = Holding(nullptr);
    flee->OnEnter();
    EXPECT_TRUE(flee->enabled);
}

TEST_F(SteeringTest, PatrolFromTheSecondWaypointWalksOnToTheThirdThenLoops)
{
    // The agent stands on b, which is index 1. Its remaining distance is below the threshold of
    // 0.5 at once, so the first recorded index is already 2.
    const Engine::Vector3 a{-3, 0, -6}, b{3, 0, -6}, c{3, 0, 2};
    Engine::NavMeshAgent* agent = Walker(b);
    // Switched off beforehand, so that the enabled flag checked after the start can only come from
    // the patrol.
    agent->SetEnabled(false);
    Patrol* patrol = StartPatrol(agent, {a, b, c}, 0.5f);
    EXPECT_TRUE(agent->enabled()) << "the patrol switches the agent on";
    EXPECT_EQ(agent->speed, 6.0f);
    EXPECT_EQ(agent->angularSpeed, 720.0f);
    std::vector<int> visits{patrol->waypointIndex};
    // The frame limit ends the loop if the patrol gets stuck; the comparison of the visits then
    // fails with the short list.
    for (int frame = 0; frame < 3000 && visits.size() < 5; ++frame) {
        Step();
        if (patrol->waypointIndex != visits.back()) {
            EXPECT_LT(agent->remainingDistance(), 10.0f);
            visits.push_back(patrol->waypointIndex);
        }
    }
    // After index 2 the patrol wraps to 0. The fifth entry is recorded when the agent arrives at c
    // and turns to a, which is why it is still near c in the next check.
    EXPECT_EQ(visits, (std::vector<int>{2, 0, 1, 2, 0}));
    EXPECT_LT(Flat(At(agent), c), 1.0f);
}

TEST_F(SteeringTest, PatrolWithThresholdZeroNeverAdvances)
{
    const Engine::Vector3 a{-3, 0, -6}, b{3, 0, -6}, c{3, 0, 2};
    Engine::NavMeshAgent* agent = Walker(b);
    Patrol* patrol = StartPatrol(agent, {a, b, c}, 0.0f);
    // The test itself gives the agent a walk of 8 units from b to c. Even on arrival the check is
    // 0 < 0, which is false, so the index stays 1.
    agent->SetDestination(c);
    Frames(600);
    EXPECT_EQ(patrol->waypointIndex, 1) << "a remaining distance is never below 0";
    EXPECT_LT(Flat(At(agent), c), 0.1f) << "the agent only finished the walk it had";
}

TEST_F(SteeringTest, PatrolWithoutWaypointsWarnsOnceAndStaysIdle)
{
    Engine::NavMeshAgent* agent = Walker({3, 0, -6});
    Patrol* patrol = StartPatrol(agent, {}, 0.5f);
    // The warning must appear once over all these frames, not once per frame. The position is
    // compared with exactly 0 because the agent must not move at all.
    Frames(60);
    EXPECT_EQ(Warnings("has no children"), 1);
    EXPECT_TRUE(patrol->waypoints.empty());
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(Flat(At(agent), {3, 0, -6}), 0.0f);
}

TEST_F(SteeringTest, SeekWalksToTheLastKnownPositionOfADestroyedTarget)
{
    Engine::NavMeshAgent* agent = Walker({3, 0, -6});
    // The target moves once and is then destroyed, to show that the seek follows it and afterwards
    // keeps the last position it saw.
    Engine::SceneObject* mouse = Object("Mouse", {3, 0, 4});
    auto* seek = Append<Seek>();
    seek->sceneObject = Holding(agent->sceneObject());
    seek->target = Holding(mouse);
    seek->speed = Number(2.0f);
    seek->angularSpeed = Number(360.0f);
    seek->stoppingDistance = Number(0.5f);
    Start();
    Step();
    EXPECT_EQ(agent->stoppingDistance, 0.5f);
    Frames(30);
    mouse->transform()->SetPosition({-2, 0, 4});
    // The seek needs a frame to notice the move before the mouse is gone. Without these steps it
    // would still remember (3, 0, 4).
    Frames(2);
    Engine::Object::DestroyImmediate(mouse);
    // The pending path is tested first, since the remaining distance says little until the path is
    // ready. The limit of 0.6 lies just above the stopping distance of 0.5, and the speed check
    // waits until the agent has really halted.
    ASSERT_GT(StepUntil([&] { return !agent->pathPending() && agent->remainingDistance() < 0.6f &&
                                     agent->velocity().SqrMagnitude() < 1e-4f; }),
              0);
    EXPECT_EQ(RunningAction<Seek>()->lastTargetPosition, Engine::Vector3(-2, 0, 4));
    EXPECT_LT(Flat(At(agent), {-2, 0, 4}), 0.7f);
}

TEST_F(SteeringTest, WanderWithTurnRateZeroWalksStraightAheadInSteps)
{
    Engine::NavMeshAgent* agent = Walker({3, 0, -8});
    auto* wander = Append<Wander>();
    wander->sceneObject = Holding(agent->sceneObject());
    auto* none = Constant<Vector3Parameter>(Engine::Vector3(9, 0, 9));
    // A parameter marked as none counts as not given, whatever value it holds. If (9, 0, 9) were
    // used, the first destination would not lie straight ahead of the agent.
    none->isNone = true;
    wander->startPosition = none;
    wander->speed = Number(4.0f);
    wander->angularSpeed = Number(360.0f);
    wander->threshold = Number(0.3f);
    wander->wanderDistance = Number(2.0f);
    wander->turnRate = Number(0.0f);
    Start();
    Step();
    // The first pick is the wander distance of 2 ahead of the agent along z: -8 + 2 = -6.
    std::vector<Engine::Vector3> picks{agent->destination()};
    for (int frame = 0; frame < 2000 && picks.size() < 4; ++frame) {
        Step();
        // A destination counts as new only if it has moved by more than 0.5, so small differences
        // are not taken for a pick.
        if (Flat(agent->destination(), picks.back()) > 0.5f)
            picks.push_back(agent->destination());
    }
    ASSERT_EQ(picks.size(), 4u);
    EXPECT_LT(Flat(picks[0], {3, 0, -6}), 0.05f);
    // A new pick is made within the threshold of 0.3 of the old one and lies 2 ahead of the agent,
    // so z grows by about 1.7 to 2 each time. The bounds leave a little room on both sides.
    for (std::size_t i = 1; i < picks.size(); ++i) {
        EXPECT_NEAR(picks[i].x, 3.0f, 0.1f) << i;
        EXPECT_GT(picks[i].z - picks[i - 1].z, 1.6f) << i;
        EXPECT_LT(picks[i].z - picks[i - 1].z, 2.05f) << i;
    }
}

TEST_F(SteeringTest, WanderAroundAStartPositionDrawsItsRadiusBetweenOneAndTheAgentsRadius)
{
    const Engine::Vector3 start{5, 0, 5};
    // The agent is more than 13 units from the start position, far beyond the wander distance of
    // 2, so the picks are not pushed outwards in this first part.
    Engine::NavMeshAgent* agent = Walker({-3, 0, -6});
    auto* wander = Make<Wander>();
    wander->sceneObject = Holding(agent->sceneObject());
    wander->startPosition = Constant<Vector3Parameter>(start);
    wander->wanderDistance = Number(2.0f);
    wander->turnRate = Number(0.0f);
    struct Case {
        float agentRadius;
    };
    // The radius is drawn between 1 and the agent's radius in either order: 0.5 gives a range from
    // 0.5 to 1, and 3 gives one from 1 to 3.
    for (const Case c : {Case{0.5f}, Case{3.0f}}) {
        agent->radius = c.agentRadius;
        for (int seed = 1; seed <= 20; ++seed) {
            // The test makes the draws of the action itself, first the point in the sphere and
            // then the radius. A change in the order or number of draws in the action breaks the
            // exact comparison below.
            Engine::Random::InitState(seed);
            const Engine::Vector3 ball = Engine::Random::insideUnitSphere();
            const float radius = Engine::Random::Range(1.0f, c.agentRadius);
            EXPECT_GE(radius, std::min(1.0f, c.agentRadius));
            EXPECT_LE(radius, std::max(1.0f, c.agentRadius));
            // The same seed again rewinds the generator, so the entry draws the same two values.
            Engine::Random::InitState(seed);
            wander->OnEnter();
            EXPECT_EQ(agent->destination(), start + ball * radius) << "radius " << c.agentRadius << " seed " << seed;
            EXPECT_LE(Engine::Vector3::Distance(agent->destination(), start), std::max(1.0f, c.agentRadius) + 1e-5f);
        }
    }

    // Near the start position the pick is pushed out to the wander distance from the agent.
    agent->radius = 0.5f;
    // On the start position with a radius of 0.5, a drawn point is at most 1 away from the agent.
    // That is below the distance of 4 for every seed, so each entry has to push it out.
    agent->Warp(start);
    wander->wanderDistance = Number(4.0f);
    for (int seed = 1; seed <= 10; ++seed) {
        Engine::Random::InitState(seed);
        wander->OnEnter();
        EXPECT_NEAR(Engine::Vector3::Distance(agent->destination(), At(agent)), 4.0f, 1e-4f) << seed;
    }
}

TEST_F(SteeringTest, FleeRunsItsDistanceAwayAndStopsRenewingOnceFarEnough)
{
    Engine::NavMeshAgent* agent = Walker({2, 0, -2});
    Engine::SceneObject* dog = Object("Dog", {2, 0, 1});
    auto* flee = Append<Flee>();
    flee->sceneObject = Holding(agent->sceneObject());
    flee->target = Holding(dog);
    flee->speed = Number(3.0f);
    flee->angularSpeed = Number(360.0f);
    flee->fleedDistance = Number(5.0f);
    // A decoy: with a target set, this position must not matter. Fleeing from it would lead to
    // another destination than (2, 0, -7).
    flee->targetPosition = Constant<Vector3Parameter>(Engine::Vector3(-9, 0, -9));
    Start();
    Step();
    EXPECT_LT(Flat(agent->destination(), {2, 0, -7}), 0.05f) << "5 further away from the dog";

    ASSERT_GT(StepUntil([&] { return Engine::Vector3::Distance(At(agent), dog->transform()->position()) >= 5.0f; }), 0);
    // One more frame lets the flee see the new distance, so the destination stored next is the
    // final one.
    Step();
    const Engine::Vector3 last = agent->destination();
    EXPECT_LT(last.z, -7.0f) << "renewed while the dog was near";
    Frames(120);
    EXPECT_EQ(agent->destination(), last);
    EXPECT_LT(Flat(At(agent), last), 0.1f);
}

TEST_F(SteeringTest, FleeWithoutATargetFleesFromItsPosition)
{
    Engine::NavMeshAgent* agent = Walker({2, 0, -2});
    auto* flee = Make<Flee>();
    flee->sceneObject = Holding(agent->sceneObject());
    flee->target = Holding(nullptr);
    flee->fleedDistance = Number(3.0f);
    // The position lies 2 in front of the agent along z, so the flight of 3 leads from -2 to -5.
    flee->targetPosition = Constant<Vector3Parameter>(Engine::Vector3(2, 0, 0));
    flee->OnEnter();
    EXPECT_LT(Flat(agent->destination(), {2, 0, -5}), 0.05f);
}

TEST_F(SteeringTest, LeavingTheStateDoesNotStopTheAgent)
{
    Engine::NavMeshAgent* agent = Walker({3, 0, -6});
    Engine::SceneObject* bowl = Object("Bowl", {3, 0, 4});
    auto* seek = Append<Seek>();
    seek->sceneObject = Holding(agent->sceneObject());
    seek->target = Holding(bowl);
    seek->speed = Number(5.0f);
    seek->angularSpeed = Number(360.0f);
    seek->stoppingDistance = Number(0.0f);
    StateMachine::State* rest = AddState(graph, "Rest");
    // The condition holds from the beginning, so the seek runs only briefly before the graph moves
    // on to Rest.
    AddCondition(AddTransition(idle, rest), "Leave", true);
    Start();
    Frames(3);
    ASSERT_TRUE(runner->currentState);
    ASSERT_EQ(runner->currentState->name(), "Rest");
    EXPECT_FALSE(agent->isStopped());
    EXPECT_EQ(agent->speed, 5.0f);
    // No seek is running any more, yet the agent finishes the walk it was given. The stopping
    // distance of 0 lets it come within 0.1 of the bowl.
    ASSERT_GT(StepUntil([&] { return Flat(At(agent), {3, 0, 4}) < 0.1f; }), 0);
}

} // namespace
