/*
 * Drives navigation agents over the fixture's mesh, which has a wall near x = -5, an edge at about
 * z = 9.4 and a jump link to an island further along z. A test places an agent, sets a destination
 * and steps the runtime; the request is only answered in the navigation phase of a step, so path
 * state is meaningful after stepping and not right after asking. Parameterized suites cover where
 * paths end and how agents arrive. The last test replays the same errands on a fresh runtime and
 * compares the poses bit for bit.
 */
#include "navigation_fixture.h"

#include "engine/core/frame_phase.h"

#include <cstring>
#include <vector>

using namespace Engine;

namespace NavigationTests {

class NavMeshAgentTest : public NavigationTest {};

TEST_F(NavMeshAgentTest, APathAskedForInAFrameIsPendingUntilThatFramesNavigationPhase)
{
    NavMeshAgent* agent = Agent({-8, 0, 8});
    // The flags start at the opposite of what is expected, so a hook that never runs makes the
    // test fail instead of passing unnoticed.
    bool pendingAfterUpdate = false, pendingAfterNavigation = true, hasPathAfterNavigation = false;
    int frame = 0;
    // The request is made from inside the Update phase, ahead of navigation in the same frame. The
    // hooks capture locals by reference and are therefore only good while this test body runs.
    runtime().AddPhaseHook(FramePhase::Update, [&] {
        if (++frame == 1) {
            ASSERT_TRUE(agent->SetDestination({-2, 0, 8}));
            pendingAfterUpdate = agent->pathPending();
            EXPECT_FALSE(agent->hasPath());
        }
    });
    // Animation comes after navigation, so a hook here sees the answer within the very frame that
    // asked.
    runtime().AddPhaseHook(FramePhase::Animation, [&] {
        if (frame == 1) {
            pendingAfterNavigation = agent->pathPending();
            hasPathAfterNavigation = agent->hasPath();
        }
    });
    Step();
    EXPECT_TRUE(pendingAfterUpdate);
    EXPECT_FALSE(pendingAfterNavigation);
    EXPECT_TRUE(hasPathAfterNavigation);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathComplete);
    // The way from x = -8 to x = -2 at z = 8 passes beyond the end of the wall, so it is a
    // straight 6 units.
    EXPECT_NEAR(agent->remainingDistance(), 6.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, RemainingDistanceIsZeroWithoutAPath)
{
    NavMeshAgent* agent = Agent({-8, 0, 0});
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    agent->SetDestination({-2, 0, 0});
    EXPECT_EQ(agent->remainingDistance(), 0.0f) << "still pending";
    Step();
    // The straight distance is 6 and a route can only be longer, so a bound of 5 leaves room for
    // what the first step may already have walked.
    EXPECT_GT(agent->remainingDistance(), 5.0f);
    agent->ResetPath();
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

// One destination request made from (3, 0, 0) and the outcome it should have.
struct PathCase {
    const char* what;
    Vector3 destination;
    // One bit per area type; an area whose bit is clear may not be crossed.
    int mask;
    NavMeshPathStatus status;
    Vector3 end; // the path's end when there is one, within 0.2
};

class AgentPathTest : public NavMeshAgentTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(AgentPathTest, TakesTheDestinationToTheMeshOrGivesUp)
{
    const PathCase& c = GetParam();
    NavMeshAgent* agent = Agent({3, 0, 0});
    // The mask has to be in place before the step, since that is when the path is searched.
    agent->areaMask = c.mask;
    agent->SetDestination(c.destination);
    Step();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->pathStatus(), c.status);
    // A partial path still counts as a path; only an invalid one leaves the agent without any.
    EXPECT_EQ(agent->hasPath(), c.status != NavMeshPathStatus::PathInvalid);
    if (c.status == NavMeshPathStatus::PathInvalid) {
        EXPECT_EQ(agent->remainingDistance(), 0.0f);
        Frames(30);
        EXPECT_NEAR(FlatDistance(Position(agent), {3, 0, 0}), 0.0f, 0.01f) << "an invalid path leaves the agent standing";
        return;
    }
    // After the search destination() reports the point on the mesh, not the one asked for: a
    // request at z = 11 reads back near 9.4. Height is left out of the comparison.
    EXPECT_NEAR(agent->destination().x, c.end.x, 0.2f);
    EXPECT_NEAR(agent->destination().z, c.end.z, 0.2f);
}

// Clearing the jump bit cuts off the island, so the path is partial and ends at the mainland edge.
// A point 1.6 beyond that edge is pulled back to it, but z = 13.5 is 4.1 beyond and gets no path.
// The lambda's text becomes part of the test name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fixture, AgentPathTest,
    ::testing::Values(
        PathCase{"on_the_mesh", {6, 0, -6}, NavMesh::AllAreas, NavMeshPathStatus::PathComplete, {6, 0, -6}},
        PathCase{"over_the_link", {0, 0, 20}, NavMesh::AllAreas, NavMeshPathStatus::PathComplete, {0, 0, 20}},
        PathCase{"island_without_the_jump", {0, 0, 20}, ~(1 << NavMeshData::JumpArea), NavMeshPathStatus::PathPartial,
                 {0, 0, 9.4f}},
        PathCase{"near_the_mesh_taken_to_it", {3, 0, 11}, NavMesh::AllAreas, NavMeshPathStatus::PathComplete, {3, 0, 9.4f}},
        PathCase{"above_the_mesh_taken_to_it", {3, 1.5f, 3}, NavMesh::AllAreas, NavMeshPathStatus::PathComplete, {3, 0, 3}},
        PathCase{"far_off_the_mesh", {30, 0, 0}, NavMesh::AllAreas, NavMeshPathStatus::PathInvalid, {}},
        PathCase{"in_the_gap", {0, 0, 13.5f}, NavMesh::AllAreas, NavMeshPathStatus::PathInvalid, {}}),
    [](const auto& p) { return std::string(p.param.what); });

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshGetsNoPath)
{
    // The start lies in the gap before the island. The destination itself is on the mesh, so the
    // failure comes from the start alone.
    NavMeshAgent* agent = Agent({0, 0, 14});
    EXPECT_FALSE(agent->isOnNavMesh());
    agent->SetDestination({-2, 0, 0});
    Step();
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathInvalid);
    EXPECT_FALSE(agent->hasPath());
}

// A walk between two points and how far short of the goal it should end.
struct ArrivalCase {
    const char* what;
    Vector3 start, destination;
    float stoppingDistance;
};

class AgentArrivalTest : public NavMeshAgentTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(AgentArrivalTest, WalksToTheDestinationAndStopsWithinTheStoppingDistance)
{
    const ArrivalCase& c = GetParam();
    NavMeshAgent* agent = Agent(c.start);
    agent->speed = 6.0f;
    agent->stoppingDistance = c.stoppingDistance;
    agent->SetDestination(c.destination);
    // Latched over the whole walk, since one frame inside the wall would be missed by a check at
    // the end. The straight cases stay at x = 2 and above and cannot set it.
    bool throughTheWall = false;
    const int frames = StepUntil([&] {
        const Vector3 p = Position(agent);
        throughTheWall = throughTheWall || (p.x > -5.5f && p.x < -4.5f && p.z < 6.0f);
        // Before the first search the remaining distance and the velocity are both zero, which
        // looks just like having arrived. The pending check keeps the wait from ending at once,
        // and the velocity check waits for braking to finish.
        return !agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance + 1e-4f &&
               agent->velocity().SqrMagnitude() == 0.0f;
    });
    ASSERT_GT(frames, 0) << "never arrived";
    EXPECT_FALSE(throughTheWall);
    // The last stretch is straight, so the distance left along the path equals the distance to the
    // goal and should match the stopping distance.
    EXPECT_NEAR(FlatDistance(Position(agent), c.destination), c.stoppingDistance, 0.05f);
    const Vector3 arrived = Position(agent);
    Frames(30);
    EXPECT_EQ(Vector3::Distance(Position(agent), arrived), 0.0f) << "it stays where it stopped";
    // Arriving does not drop the path; callers must look at the remaining distance, not at
    // hasPath, to tell that the walk is over.
    EXPECT_TRUE(agent->hasPath());
}

INSTANTIATE_TEST_SUITE_P(Fixture, AgentArrivalTest,
                         ::testing::Values(ArrivalCase{"straight", {2, 0, -6}, {8, 0, -6}, 0.0f},
                                           ArrivalCase{"straight_stopping_short", {2, 0, -6}, {8, 0, -6}, 1.5f},
                                           ArrivalCase{"around_the_wall", {-8, 0, -8}, {-2, 0, -8}, 0.5f}),
                         [](const auto& p) { return std::string(p.param.what); });

TEST_F(NavMeshAgentTest, TurnsTowardsWhereItWalks)
{
    NavMeshAgent* agent = Agent({2, 0, -6});
    agent->SetDestination({8, 0, -6});
    Frames(60);
    // The walk runs along +x. A dot product above 0.99 means facing within about 8 degrees of it.
    EXPECT_GT(Vector3::Dot(agent->transform()->forward(), Vector3::right), 0.99f);
}

TEST_F(NavMeshAgentTest, StoppingHaltsItAndResumingWalksOn)
{
    NavMeshAgent* agent = Agent({2, 0, -6});
    agent->SetDestination({8, 0, -6});
    Frames(20);
    // Without an argument the halt takes effect at once: the velocity is zero and the position no
    // longer changes, with no braking distance. The path survives, so Resume needs no new
    // destination.
    agent->Stop();
    EXPECT_TRUE(agent->isStopped());
    const Vector3 halted = Position(agent);
    Frames(20);
    EXPECT_EQ(Vector3::Distance(Position(agent), halted), 0.0f);
    EXPECT_EQ(agent->velocity().SqrMagnitude(), 0.0f);
    EXPECT_TRUE(agent->hasPath()) << "stopping keeps the path";
    agent->Resume();
    Frames(10);
    EXPECT_GT(Position(agent).x, halted.x);
}

TEST_F(NavMeshAgentTest, StoppingTheUpdatesLeavesTheObjectToOthersUntilResumed)
{
    NavMeshAgent* agent = Agent({2, 0, -6});
    agent->SetDestination({8, 0, -6});
    Frames(20);
    // Passing true also cuts the tie between agent and object, so other code may move the object
    // without the agent pulling it back.
    agent->Stop(true);
    agent->transform()->SetPositionAndRotation({4, 0, 4}, Quaternion::identity);
    Frames(10);
    EXPECT_EQ(Position(agent), Vector3(4, 0, 4)) << "the agent neither follows nor writes the object";
    EXPECT_EQ(agent->transform()->rotation(), Quaternion::identity);
    agent->Resume();
    Frames(10);
    // From (4, 0, 4) the goal is about 10.8 away; anything less shows that it is heading there
    // again.
    EXPECT_LT(FlatDistance(Position(agent), {8, 0, -6}), FlatDistance({4, 0, 4}, {8, 0, -6}))
        << "resumed, it walks on from where the object was put";
}

TEST_F(NavMeshAgentTest, DisablingDropsThePathAndEnablingPutsItBackOnTheMesh)
{
    NavMeshAgent* agent = Agent({2, 0, -6});
    agent->SetDestination({8, 0, -6});
    Frames(10);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Disabling must leave the object exactly where it stood, which the ten frames below confirm.
    const Vector3 left = Position(agent);
    Frames(10);
    EXPECT_EQ(Position(agent), left);
    // Put half a unit above the ground while disabled. Enabling looks for the mesh nearby and
    // brings the object down to a height of about 0.1.
    agent->transform()->SetPosition({-3, 0.5f, 3});
    agent->SetEnabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());
    EXPECT_NEAR(Position(agent).y, 0.1f, 0.05f);
}

TEST_F(NavMeshAgentTest, WarpMovesOnTheMeshOnlyAndDropsThePath)
{
    NavMeshAgent* agent = Agent({2, 0, -6});
    agent->SetDestination({8, 0, -6});
    Step();
    // Takes effect immediately, with no step between the call and the checks. The height is set by
    // the mesh, not by the 0.5 passed in.
    ASSERT_TRUE(agent->Warp({-3, 0.5f, 3}));
    EXPECT_NEAR(Position(agent).x, -3.0f, 1e-4f);
    EXPECT_NEAR(Position(agent).y, 0.0f, 0.15f);
    EXPECT_NEAR(Position(agent).z, 3.0f, 1e-4f);
    EXPECT_FALSE(agent->hasPath());
    Frames(10);
    EXPECT_NEAR(Position(agent).x, -3.0f, 1e-4f) << "no path left to walk";

    // No mesh lies near this point, so the call reports failure and the agent stays where the
    // first warp left it.
    EXPECT_FALSE(agent->Warp({0, 0, 40}));
    EXPECT_NEAR(Position(agent).x, -3.0f, 1e-4f);
}

TEST_F(NavMeshAgentTest, AVelocityFromOutsideMovesItForOnePhaseOnTheMesh)
{
    NavMeshAgent* agent = Agent({-3, 0, 9});
    // At 60 units a second, one frame of 1/60 covers a whole unit: from z = 9 it would reach 10,
    // past the edge at about 9.4, so the move is cut short there.
    agent->SetVelocity({0, 0, 60});
    Step(1.0f / 60.0f);
    EXPECT_NEAR(Position(agent).z, 9.4f, 0.15f) << "kept on the mesh at its edge";
    EXPECT_NEAR(Position(agent).x, -3.0f, 1e-3f);
    agent->SetVelocity({6, 0, 0});
    Step(1.0f / 60.0f);
    // 6 / 60 is 0.1, taking x from -3 to -2.9. The frame length is passed explicitly so that this
    // sum holds.
    EXPECT_NEAR(Position(agent).x, -2.9f, 1e-3f);
    const float pushed = agent->velocity().x;
    EXPECT_NEAR(pushed, 6.0f, 1e-4f);
    Step();
    EXPECT_LT(agent->velocity().x, pushed) << "without a path it brakes";
    // The speed must reach exactly zero and not merely approach it, or the agent would creep on
    // forever.
    ASSERT_GT(StepUntil([&] { return agent->velocity().SqrMagnitude() == 0.0f; }), 0);
    const Vector3 after = Position(agent);
    Frames(5);
    EXPECT_EQ(Vector3::Distance(Position(agent), after), 0.0f);
}

TEST_F(NavMeshAgentTest, WithoutAutomaticTraversalItWaitsOnTheLinkUntilCompleted)
{
    NavMeshAgent* agent = Agent({2, 0, 5});
    agent->autoTraverseOffMeshLink = false;
    agent->SetDestination({0, 0, 20});
    ASSERT_GT(StepUntil([&] { return agent->isOnOffMeshLink(); }), 0);
    // Read through this reference before the link is completed, because completing it turns the
    // data invalid; the later check asks for the data again.
    const OffMeshLinkData& link = agent->currentOffMeshLinkData();
    EXPECT_TRUE(link.valid);
    EXPECT_TRUE(link.activated);
    EXPECT_EQ(link.linkType, "JumpAcross");
    EXPECT_NEAR(link.startPos.z, 9.0f, 0.05f);
    EXPECT_NEAR(link.endPos.z, 18.0f, 0.05f);
    EXPECT_NEAR(link.startPos.x, 0.0f, 0.05f);
    const Vector3 waiting = Position(agent);
    EXPECT_NEAR(waiting.z, 9.0f, 0.1f);
    // The link still to be crossed counts towards the distance: 9 from z = 9 to 18, then 2 more to
    // the goal at 20.
    EXPECT_NEAR(agent->remainingDistance(), 11.0f, 0.2f);

    Frames(30);
    EXPECT_TRUE(agent->isOnOffMeshLink());
    EXPECT_EQ(Vector3::Distance(Position(agent), waiting), 0.0f);
    // Plays the part of game code carrying the object across. The agent must not put it back on
    // the link's start.
    agent->transform()->SetPosition({0, 0.5f, 13});
    Frames(3);
    EXPECT_EQ(Position(agent), Vector3(0, 0.5f, 13)) << "the object is left to whoever crosses the link";

    agent->CompleteOffMeshLink();
    EXPECT_FALSE(agent->isOnOffMeshLink());
    EXPECT_FALSE(agent->currentOffMeshLinkData().valid);
    // Completion places the agent at the link's end even though the object was only at z = 13, and
    // the rest of the path is then walked as usual.
    EXPECT_NEAR(Position(agent).z, 18.0f, 0.05f);
    ASSERT_GT(StepUntil([&] { return agent->remainingDistance() == 0.0f && agent->velocity().SqrMagnitude() == 0.0f; }), 0);
    EXPECT_NEAR(FlatDistance(Position(agent), {0, 0, 20}), 0.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, WithAutomaticTraversalItCrossesTheLinkItself)
{
    NavMeshAgent* agent = Agent({2, 0, 5});
    agent->SetDestination({0, 0, 20});
    bool wasOnLink = false;
    ASSERT_GT(StepUntil([&] {
                  // The crossing is over by the time the agent arrives, so being on the link is
                  // remembered along the way.
                  wasOnLink = wasOnLink || agent->isOnOffMeshLink();
                  return agent->remainingDistance() == 0.0f && agent->velocity().SqrMagnitude() == 0.0f &&
                         !agent->pathPending();
              }),
              0);
    EXPECT_TRUE(wasOnLink);
    EXPECT_NEAR(FlatDistance(Position(agent), {0, 0, 20}), 0.0f, 0.05f);
}

TEST_F(NavMeshAgentTest, ASwitchedOffLinkMakesThePathStale)
{
    NavMeshAgent* agent = Agent({2, 0, 5});
    agent->SetDestination({0, 0, 20});
    Step();
    EXPECT_FALSE(agent->isPathStale());
    // Switching the link off does not search again: the agent keeps the path it has and merely
    // reports it as stale. Only the new request below yields a path without the link, which is
    // partial.
    NavigationWorld::ActiveMesh()->SetLinkActivated(0, false);
    EXPECT_TRUE(agent->isPathStale());
    agent->SetDestination({0, 0, 20});
    Step();
    EXPECT_FALSE(agent->isPathStale());
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    // The switch belongs to the active mesh and not to the agent, so it is set back. The checks
    // above are non-fatal, which lets this line run even when one fails.
    NavigationWorld::ActiveMesh()->SetLinkActivated(0, true);
}

// Two agents, a few errands, the same frames: the same poses to the bit.
std::vector<float> RunErrands(NavigationTest& test, const std::function<void(int)>& step,
                              const std::function<NavMeshAgent*(const Vector3&)>& agent)
{
    (void)test;
    // Between them the errands take in the way around the wall and the jump link, then a change of
    // destination at frame 150 and an outside push at frame 200.
    NavMeshAgent* a = agent({-8, 0, -8});
    NavMeshAgent* b = agent({6, 0, 6});
    a->SetDestination({-2, 0, -8});
    b->SetDestination({0, 0, 20});
    std::vector<float> poses;
    for (int frame = 0; frame < 400; ++frame) {
        if (frame == 150)
            a->SetDestination({8, 0, 8});
        if (frame == 200)
            b->SetVelocity({1, 0, 0});
        step(frame);
        for (NavMeshAgent* x : {a, b}) {
            const Vector3 p = x->transform()->position();
            const Quaternion q = x->transform()->rotation();
            // Seven floats per agent and frame, so 400 frames with two agents give 5600 values.
            poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
    }
    return poses;
}

TEST_F(NavMeshAgentTest, TwoRunsAreBitIdentical)
{
    // Both runs go through this one lambda, so agents are created in the same order and the frame
    // length is identical.
    const auto run = [&] {
        return RunErrands(
            *this, [&](int) { Step(1.0f / 60.0f); }, [&](const Vector3& at) { return Agent(at); });
    };
    const std::vector<float> first = run();
    // Destroys the old runtime before the new one is built. Assigning directly would construct the
    // second while the first is still alive.
    runtime_.reset();
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{false, false});
    Install();
    const std::vector<float> second = run();
    // Must be fatal: with unequal sizes the comparison below could read past the end of the second
    // array.
    ASSERT_EQ(first.size(), second.size());
    // Compares bytes and not values, so even 0.0 against -0.0, which are equal as floats, counts
    // as a difference.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
}

} // namespace NavigationTests
