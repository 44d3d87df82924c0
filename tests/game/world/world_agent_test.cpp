/*
 * Checks walking, turning, stopping, warping and ground probing for an agent whose body is moved
 * by its animations. An order plans a path or an angle, sets the animator's "Forward" and "Angle",
 * and the root motion carries the body along through the navigation agent. That takes frames, so
 * many tests give an order, step until a callback is heard and then compare positions. What the
 * callbacks receive, and in which order they run, shows whether a job finished, was killed or took
 * on a new target.
 */
#include "game/world/world_agent.h"

#include "engine/animation/animator_fixture.h"
#include "engine/navigation/navigation_fixture.h"

#include "engine/core/layers.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using Engine::Quaternion;
using Engine::Vector3;
using Mewsly::WorldAgent;

// A walker on the navigation fixture's floor: a navigation agent that plans, an animator
// whose walking states move the body at "Forward" and turn it at "Angle", and the agent.
class WorldAgentTest : public NavigationTests::NavigationTest {
protected:
    void SetUp() override
    {
        NavigationTest::SetUp();
        walker = Walker({0, 0, 0});
    }

    // The agent is added last, when the navigation agent and the animator it works through are
    // already on the object.
    WorldAgent* Walker(const Vector3& at)
    {
        Engine::NavMeshAgent* navigation = Agent(at, "Walker");
        navigation->stoppingDistance = 0.2f;
        auto* animator = navigation->sceneObject()->AddComponent<Engine::Animator>();
        animator->SetController(AnimatorTests::MakeCatController());
        return navigation->sceneObject()->AddComponent<WorldAgent>();
    }

    static Engine::Animator* AnimatorOf(const WorldAgent* agent)
    {
        return agent->sceneObject()->GetComponent<Engine::Animator>();
    }
    // Compares with exactly 0, so a speed that has only been damped close to it does not count as
    // rest.
    static bool AtRest(const WorldAgent* agent)
    {
        return agent->CurrentSpeed() == 0.0f && agent->CurrentAngularSpeed() == 0.0f;
    }

    WorldAgent* walker = nullptr;
};

struct AngleCase {
    const char* what;
    Vector3 from;
    Vector3 to;
    Vector3 up;
    float radians;
};

TEST(WorldAgentAngleTest, IsSignedAboutUpInRadiansAndZeroTowardsNothing)
{
    const Vector3 up{0, 1, 0};
    const Vector3 ahead{0, 0, 1};
    // Ahead is +z and up is +y, so +x lies to the right and is positive. Turning up upside down
    // flips the sign for the same two directions. Straight behind could be either half turn, and
    // +PI is the one expected; the zero vector has no direction and gives 0.
    const AngleCase cases[] = {
        {"towards the zero vector", ahead, {0, 0, 0}, up, 0.0f},
        {"a quarter turn right", ahead, {1, 0, 0}, up, Engine::Mathf::PI / 2.0f},
        {"a quarter turn left", ahead, {-1, 0, 0}, up, -Engine::Mathf::PI / 2.0f},
        {"right seen from below", ahead, {1, 0, 0}, {0, -1, 0}, -Engine::Mathf::PI / 2.0f},
        {"straight behind counts as positive", ahead, {0, 0, -2}, up, Engine::Mathf::PI},
        {"straight ahead, whatever the length", ahead, {0, 0, 5}, up, 0.0f},
        {"an eighth right", ahead, {3, 0, 3}, up, Engine::Mathf::PI / 4.0f},
    };
    for (const AngleCase& c : cases)
        EXPECT_NEAR(WorldAgent::GetAngle(c.from, c.to, c.up), c.radians, 1e-5f) << c.what;
}

TEST_F(WorldAgentTest, SteeringWalksThereByRootMotionAndReportsArrivalOnce)
{
    const Vector3 target{4, 0, 5};
    std::vector<bool> heard;
    walker->SteerTowards(target, false, [&](bool reached) { heard.push_back(reached); });
    Step();
    // The path is planned in the frame's navigation phase, after the routines: the job met
    // it pending and must not take its missing remaining distance (0) for an arrival.
    EXPECT_TRUE(walker->IsSteering());
    EXPECT_TRUE(heard.empty());

    ASSERT_GT(StepUntil([&] { return !heard.empty(); }), 0);
    EXPECT_LT(FlatDistance(walker->Position(), target), 0.5f);
    // Steering reports only after it has come to rest, unlike a move, which calls back first and
    // slows down afterwards.
    EXPECT_TRUE(AtRest(walker));
    EXPECT_FALSE(walker->IsSteering());
    // Time for a second report to turn up, if there were one.
    Frames(30);
    EXPECT_EQ(heard, std::vector<bool>{true});
}

TEST_F(WorldAgentTest, ASecondSteeringReplacesTheFirstWhichHearsFalse)
{
    // One report as it looked from inside the callback. atRest has to be taken there, because the
    // next job may set the walker going again soon after.
    struct Heard {
        std::string job;
        bool reached;
        bool atRest;
    };
    std::vector<Heard> heard;
    const Vector3 first{-3, 0, 6};
    const Vector3 second{5, 0, -4};
    walker->SteerTowards(first, false, [&](bool reached) { heard.push_back({"first", reached, AtRest(walker)}); });
    // Waits until the walker is well under way. Otherwise its being at rest in the first report
    // could simply mean that it had never started.
    ASSERT_GT(StepUntil([&] { return walker->CurrentSpeed() > 0.5f; }), 0);
    walker->SteerTowards(second, false, [&](bool reached) { heard.push_back({"second", reached, AtRest(walker)}); });
    ASSERT_GT(StepUntil([&] { return heard.size() == 2; }), 0);

    EXPECT_EQ(heard[0].job, "first");
    EXPECT_FALSE(heard[0].reached);
    EXPECT_TRUE(heard[0].atRest) << "\"Angle\" and \"Forward\" are 0 when the killed job reports";
    EXPECT_EQ(heard[1].job, "second");
    EXPECT_TRUE(heard[1].reached);
    EXPECT_TRUE(heard[1].atRest);
    EXPECT_LT(FlatDistance(walker->Position(), second), 0.5f);
}

TEST_F(WorldAgentTest, ATargetOffTheMeshEndsTheSteeringAsDone)
{
    const Vector3 start = walker->Position();
    std::vector<bool> heard;
    // No path leads to this point, so the job is over within the 5 frames allowed. It reports true
    // although the walker has not moved: true means the steering was not killed, and is no proof
    // of arrival.
    walker->SteerTowards({40, 0, 40}, false, [&](bool reached) { heard.push_back(reached); });
    EXPECT_GT(StepUntil([&] { return !heard.empty(); }, 5), 0);
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_LT(FlatDistance(walker->Position(), start), 0.01f);
}

TEST_F(WorldAgentTest, ANewMoveTargetReplacesTheOldAndOnlyItsCallbackRuns)
{
    const Vector3 a{-3, 0, 6};
    const Vector3 b{5, 0, -4};
    std::vector<std::string> heard;
    Vector3 reachedAt;
    walker->MoveToPoint(a, false, false, [&] { heard.push_back("A"); });
    // Gets the first walk going, so that the second call really replaces a move in progress.
    Frames(20);
    walker->MoveToPoint(b, false, true, [&] {
        heard.push_back("B");
        // Taken inside the callback, as the walker may still roll on while it slows down.
        reachedAt = walker->Position();
    });
    ASSERT_GT(StepUntil([&] { return !heard.empty(); }), 0);
    // If A's callback were still held somewhere, it would have time to run here.
    Frames(60);
    EXPECT_EQ(heard, std::vector<std::string>{"B"});
    EXPECT_LT(FlatDistance(reachedAt, b), 0.5f);
}

TEST_F(WorldAgentTest, RetargetingAStalePathGoesBackToTheFirstMovesPoint)
{
    const Vector3 a{-3, 0, 6};
    const Vector3 b{5, 0, -4};
    std::vector<std::string> heard;
    Vector3 reachedAt;
    // Both moves here pass true as the second argument, where the other tests pass false.
    walker->MoveToPoint(a, true, false, [&] { heard.push_back("A"); });
    Frames(20);
    walker->MoveToPoint(b, true, false, [&] {
        heard.push_back("B");
        reachedAt = walker->Position();
    });
    Frames(5);
    Engine::NavMesh::SetAreaCost(Playroom, 2.0f); // the path to B turns stale
    const int frames = StepUntil([&] { return !heard.empty(); });
    // Area costs belong to the whole mesh and not to this walker, so the cost is put back before
    // the assertion, which would leave the test on failure.
    Engine::NavMesh::SetAreaCost(Playroom, 1.0f);
    ASSERT_GT(frames, 0);
    EXPECT_EQ(heard, std::vector<std::string>{"B"});
    // Callback and destination come apart here: B is heard, but the walker stands at a.
    EXPECT_LT(FlatDistance(reachedAt, a), 0.5f);
}

TEST_F(WorldAgentTest, AMoveAskedForWhileComingToRestWalksOnInTheSameJob)
{
    const Vector3 a{3, 0, 4};
    const Vector3 b{-2, 0, -3};
    std::vector<std::string> heard;
    walker->MoveToPoint(a, false, false, [&] { heard.push_back("A"); });
    // Listens to the job itself and not to a target. Had the second move started a new job, "job
    // killed" would stand in the list before "B".
    walker->ExecuteAfterSteering([&](bool killed) { heard.push_back(killed ? "job killed" : "job ended"); });
    // Stops at A's callback, while the walker is still slowing down and its job is still running.
    ASSERT_GT(StepUntil([&] { return !heard.empty(); }), 0);
    ASSERT_TRUE(walker->IsSteering()) << "the move job damps to rest after the callback";

    walker->MoveToPoint(b, false, false, [&] { heard.push_back("B"); });
    ASSERT_GT(StepUntil([&] { return heard.size() == 3; }), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B", "job ended"}));
    EXPECT_LT(FlatDistance(walker->Position(), b), 0.5f);
}

TEST_F(WorldAgentTest, AReachedCallbackThatSetsOffAgainWalksOnToTheNewTarget)
{
    const Vector3 a{3, 0, 4};
    // Twice as far along the same line from the start: 5 to a, then 10 to b.
    const Vector3 b{6, 0, 8}; // further on, so the walk needs no turn about
    // Room to stop from a brisk walk, rather than circling the point.
    walker->NavMeshAgent()->stoppingDistance = 0.5f;
    std::vector<std::string> heard;
    // The new move is asked for while the job is still inside its callback. A job that cleared its
    // target after calling back would lose it, and B would never be heard.
    walker->MoveToPoint(a, false, false, [&] {
        heard.push_back("A");
        walker->MoveToPoint(b, false, false, [&] { heard.push_back("B"); });
    });
    ASSERT_GT(StepUntil([&] { return heard.size() == 2; }), 0);
    EXPECT_EQ(heard, (std::vector<std::string>{"A", "B"}));
    // Wider than the 0.5 used elsewhere, because this walker already stops 0.5 short of its point.
    EXPECT_LT(FlatDistance(walker->Position(), b), 0.8f);
}

TEST_F(WorldAgentTest, TurningTowardsAPointStraightAheadIsDoneAtOnce)
{
    std::vector<bool> heard;
    // The walker starts out facing +z, so there is nothing to turn and the callback runs inside
    // the call, with no step needed.
    walker->TurnTowards(walker->Position() + Vector3(0, 0, 5), 0.3f, [&](bool faced) { heard.push_back(faced); });
    EXPECT_EQ(heard, std::vector<bool>{true});
    EXPECT_EQ(walker->CurrentAngularSpeed(), 0.0f);
}

TEST_F(WorldAgentTest, TurningFacesThePointAndReportsTrue)
{
    std::vector<bool> heard;
    const Vector3 right = walker->Position() + Vector3(5, 0, 0);
    walker->TurnTowards(right, 0.3f, [&](bool faced) { heard.push_back(faced); });
    // The turning speed is set by the call itself, before the first frame.
    EXPECT_GT(walker->CurrentAngularSpeed(), 0.0f) << "a right turn turns positive";
    ASSERT_GT(StepUntil([&] { return !heard.empty(); }, 600), 0);
    EXPECT_EQ(heard, std::vector<bool>{true});
    // Facing +x is 90 degrees. The turn ends close to that and not exactly on it, hence the 3
    // degrees of play.
    EXPECT_NEAR(walker->transform()->eulerAngles().y, 90.0f, 3.0f);
    EXPECT_EQ(walker->CurrentAngularSpeed(), 0.0f);
}

TEST_F(WorldAgentTest, AKilledTurnReportsTrueOnlyWhenAlreadyFacingItsPoint)
{
    struct Case {
        const char* what;
        bool facedBeforeTheKill;
    };
    const Case cases[] = {{"still turning", false}, {"already facing", true}};
    float x = -3.0f;
    for (const Case& c : cases) {
        // x is raised before it is used, so the two turners stand at x 0 and x 3, apart from each
        // other and from the fixture's walker.
        WorldAgent* turner = Walker({x += 3.0f, 0, -5});
        Step();
        const Vector3 right = turner->Position() + Vector3(5, 0, 0);
        std::vector<bool> heard;
        turner->TurnTowards(right, 0.3f, [&](bool faced) { heard.push_back(faced); });
        Step();
        // Turned by hand between two steps, so the job has not yet noticed that it faces its point
        // when it is killed.
        if (c.facedBeforeTheKill)
            turner->SetRotation(Quaternion::LookRotation({1, 0, 0}));
        // A new turn kills the one in progress. It passes no callback itself, so whatever is heard
        // comes from the first.
        turner->TurnTowards(turner->Position() - Vector3(0, 0, 5), 0.3f, nullptr);
        EXPECT_TRUE(heard.empty()) << c.what << ": a killed job reports at its next step";
        Step();
        EXPECT_EQ(heard, std::vector<bool>{c.facedBeforeTheKill}) << c.what;
    }
}

TEST_F(WorldAgentTest, StopEndsTheWalkAtOnceOrDampsItToRest)
{
    struct Case {
        const char* what;
        bool smooth;
    };
    const Case cases[] = {{"at once", false}, {"smooth", true}};
    for (const Case& c : cases) {
        // The speeds are set directly with no job running, so this part tests what Stop does to
        // the animator's values alone.
        walker->SetFloat(walker->AngleHash(), 0.5f);
        walker->SetFloat(Engine::Animator::StringToHash("Forward"), 1.0f);
        walker->Stop(c.smooth);
        // At once means both speeds are exactly 0 when Stop returns; smooth leaves them above 0
        // and lets them sink over the next frames.
        EXPECT_EQ(AtRest(walker), !c.smooth) << c.what;
        // Damping only creeps towards 0, so the wait accepts anything within 0.01.
        const int frames = StepUntil(
            [&] { return std::fabs(walker->CurrentSpeed()) <= 0.01f && std::fabs(walker->CurrentAngularSpeed()) <= 0.01f; },
            60);
        EXPECT_GT(frames, 0) << c.what;
    }

    std::vector<bool> heard;
    walker->SteerTowards({5, 0, 5}, false, [&](bool reached) { heard.push_back(reached); });
    Frames(10);
    walker->Stop(false);
    // The steering counts as over straight away, but its callback hears false only at the next
    // step.
    EXPECT_FALSE(walker->IsSteering());
    Step();
    EXPECT_EQ(heard, std::vector<bool>{false});
    Frames(30);
    EXPECT_TRUE(AtRest(walker)) << "nothing walks on after a stop";
}

TEST_F(WorldAgentTest, AWarpOffTheMeshSwitchesTheNavigationOffAndPlacesExactly)
{
    Engine::NavMeshAgent* navigation = walker->NavMeshAgent();
    const Quaternion facing = Quaternion::LookRotation({1, 0, 0});
    // The mesh lies 0.1 above the floor: this is 1.5 above it.
    const Vector3 above{2, 1.6f, 2};
    walker->Warp(above, facing);
    EXPECT_FALSE(navigation->enabled());
    EXPECT_EQ(walker->Position(), above);
    EXPECT_EQ(walker->Rotation(), facing);
    Frames(10);
    // At 1.5 above the mesh the navigation agent is switched off. Left on, it would draw the
    // walker down from y 1.6.
    EXPECT_EQ(walker->Position(), above) << "nothing pulls it back onto the mesh";

    // Only 0.5 above the mesh, which is near enough: navigation comes back on and the walker is
    // set down on the surface at about 0.1.
    walker->Warp({3, 0.6f, 3}, Quaternion::identity);
    EXPECT_TRUE(navigation->enabled());
    EXPECT_TRUE(navigation->isOnNavMesh());
    EXPECT_LT(FlatDistance(walker->Position(), {3, 0, 3}), 0.01f);
    EXPECT_NEAR(walker->Position().y, 0.1f, 0.05f);
}

TEST_F(WorldAgentTest, TheGroundProbeFindsMaskedGroundWithinReach)
{
    constexpr int kGround = 8;
    constexpr int kRugs = 9;
    // Makes a solid box on a given layer. The probe's mask goes by that layer, so it decides
    // whether the box counts as ground.
    const auto box = [](const char* name, int layer, const Vector3& center, const Vector3& size) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetLayer(layer);
        object->transform()->SetPosition(center);
        auto* collider = object->AddComponent<Engine::BoxCollider>();
        collider->size = size;
        return collider;
    };
    // Centred at -0.5 and 1 high, so its top lies at y 0; it reaches 10 out from the middle on
    // each side.
    Engine::BoxCollider* floor = box("Floor", kGround, {0, -0.5f, 0}, {20, 1, 20});
    // Right below the walker's later pose, but on a layer the probe ignores.
    box("Rug", kRugs, {2, 2.7f, 2}, {1, 0.2f, 1});
    // The mask holds one bit for each layer: 1 << 8 lets the floor through and leaves out the rug
    // on layer 9.
    walker->groundLayerMask = 1 << kGround;

    Frames(5);
    EXPECT_TRUE(walker->IsGrounded());
    EXPECT_EQ(walker->LastGroundHit().collider, floor);
    // Kept to show later that the far hit did not overwrite it.
    const Vector3 groundPoint = walker->LastGroundHit().point;

    // Well outside the floor's 10, so the probe hits nothing, and that leaves the earlier result
    // standing.
    walker->Warp({30, 0.3f, 30}, Quaternion::identity);
    Frames(5);
    EXPECT_TRUE(walker->IsGrounded()) << "with nothing below, the last finding stands";

    // The floor's top is 3 below, the rug's only 0.2 (its top is at 2.8), so a probe that ignored
    // the mask would report ground. Unlike finding nothing, finding ground too far down does clear
    // the grounded flag.
    walker->Warp({2, 3, 2}, Quaternion::identity);
    Frames(5);
    EXPECT_FALSE(walker->IsGrounded()) << "the floor lies 3 below; the rug is not ground";
    EXPECT_EQ(walker->LastGroundHit().point, groundPoint) << "a hit out of reach is not kept";
}

TEST_F(WorldAgentTest, TheAnimationsRootMotionMovesTheBodyThroughTheNavigationAgent)
{
    Engine::Animator* animator = AnimatorOf(walker);
    const Vector3 start = walker->Position();
    animator->SetFloat("Forward", 1.0f);
    Frames(60);
    // The navigation agent takes the velocity in the next frame's navigation phase.
    const Vector3 walked = walker->Position() - start;
    // "Forward" at 1 moves one unit a second. Sixty frames make a second, but the first frame's
    // velocity is only used in the second, which leaves 59 frames of movement, about 0.983.
    EXPECT_NEAR(walked.z, 59.0f / 60.0f, 0.01f);
    EXPECT_NEAR(walked.x, 0.0f, 0.01f);
    EXPECT_NEAR(walker->NavMeshAgent()->velocity().z, 1.0f, 1e-3f);

    animator->SetFloat("Forward", 0.0f);
    animator->SetFloat("Angle", Engine::Mathf::PI / 2.0f);
    Frames(60);
    // "Angle" is a turning rate in radians a second, so PI / 2 for one second gives 90 degrees. No
    // frame is lost here: one would cost 1.5 degrees, far more than the 0.1 allowed.
    EXPECT_NEAR(walker->transform()->eulerAngles().y, 90.0f, 0.1f);
    EXPECT_LT(FlatDistance(walker->Position(), start + walked), 0.02f) << "turning on the spot";
}

TEST_F(WorldAgentTest, ClosestByTagIsTheNearestOtherWithinTheSquaredRadius)
{
    Engine::Tags::Define("Cat");
    // The walker has the tag too and stands at the very point searched from. At distance 0 it
    // would win every search if it were not left out.
    walker->sceneObject()->SetTag("Cat");
    const auto cat = [](const char* name, const Vector3& at) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetTag("Cat");
        object->transform()->SetPosition(at);
        return object;
    };
    cat("Far", {3, 0, 0});
    Engine::SceneObject* near = cat("Near", {0, 0, 2});
    // Nearer than both tagged objects, but without the tag it must be passed over.
    Engine::SceneObject::Create("Untagged")->transform()->SetPosition({0, 0, 1});

    // The last argument is compared with the squared distance: Near, 2 away, gives 4 and just
    // fits, as the limit itself counts, while Far gives 9.
    EXPECT_EQ(walker->FindClosestByTag({0, 0, 0}, "Cat", 4.0f), near) << "squared distance 4 is within 4";
    // 4 is above 3.9, so Near drops out and no other candidate is left.
    EXPECT_EQ(walker->FindClosestByTag({0, 0, 0}, "Cat", 3.9f), nullptr) << "not the walker itself";
}

} // namespace
