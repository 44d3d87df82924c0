/*
 * Follows conditions through the life of a state: `Entered` makes one look up its component and
 * then ask, while `Validate` asks again with what was found. The cache tests change or destroy the
 * target between the two calls to tell them apart. The remaining tests put a navigation agent into
 * a known situation, run one frame so that its path is computed, and check the reached-target and
 * path-status conditions against it, including the exact boundary and the stored enum values.
 */
#include "component_state_fixture.h"

#include "visualsm/conditions/component_state/animator_conditions.h"
#include "visualsm/conditions/component_state/nav_mesh_agent_conditions.h"
#include "visualsm/conditions/component_state/rigidbody_2d_conditions.h"
#include "visualsm/conditions/component_state/rigidbody_conditions.h"
#include "engine/animation/avatar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace VisualSmTests {
namespace {

namespace C = Qor::StateMachine::Conditions;
using Qor::StateMachine::Parameters::ObjectParameter;
using Qor::StateMachine::Parameters::SceneObjectParameter;

using ComponentCacheTest = ComponentStateTest;

// An avatar is set in both cases and no controller is needed, since the tests using it ask only
// whether the avatar is human.
Engine::Animator* HumanAnimator(const std::string& name, bool human)
{
    auto* animator = Engine::SceneObject::Create(name)->AddComponent<Engine::Animator>();
    auto* avatar = Engine::DataAsset::Create<Engine::Avatar>();
    avatar->isHuman = human;
    animator->avatar = avatar;
    return animator;
}

// The steps build on each other: each expectation depends on the component cached by the entries
// before it.
TEST_F(ComponentCacheTest, AnEntryWithoutTheObjectKeepsTheComponentFoundBefore)
{
    Engine::Animator* human = HumanAnimator("Human", true);
    auto* condition = Engine::DataAsset::Create<C::Animator::IsHuman>();
    condition->sceneObject = SceneObjectParameter(human->sceneObject());
    EXPECT_TRUE(Entered(*condition));

    // A null object at entry does not reset the cache, unlike an object that is there but has no
    // animator, which is tried last.
    condition->sceneObject = SceneObjectParameter(nullptr);
    EXPECT_TRUE(Entered(*condition)) << "still the human's animator";

    Engine::Animator* generic = HumanAnimator("Generic", false);
    condition->sceneObject = SceneObjectParameter(generic->sceneObject());
    // The reference already names the generic object, yet the answer is still true: without an
    // entry the cached human animator is used.
    EXPECT_TRUE(Validate(*condition)) << "a change during the state is seen at the next entry only";
    EXPECT_FALSE(Entered(*condition));

    // The object exists this time, so the lookup runs, finds no animator and stores that result
    // over the generic one.
    condition->sceneObject = SceneObjectParameter(Engine::SceneObject::Create("Bare"));
    EXPECT_FALSE(Entered(*condition)) << "a present object without an animator clears the cache";
    EXPECT_EQ(condition->cachedAnimator.Get(), nullptr);
}

// Two conditions with opposite flags watch one body, so a missing body cannot pass for one that is
// merely awake.
TEST_F(ComponentCacheTest, ACachedComponentDestroyedLaterAnswersAsMissing)
{
    auto* body = Object("Ball")->AddComponent<Engine::Rigidbody>();
    body->Sleep();
    auto* sleeping = Engine::DataAsset::Create<C::Rigidbody::IsSleeping>();
    sleeping->sceneObject = SceneObjectParameter(body->sceneObject());
    auto* awake = Engine::DataAsset::Create<C::Rigidbody::IsSleeping>();
    awake->sceneObject = SceneObjectParameter(body->sceneObject());
    awake->isSleeping = false;
    EXPECT_TRUE(Entered(*sleeping));
    // The body is asleep and this condition asks for awake, so it is false here for a different
    // reason than after the destruction.
    EXPECT_FALSE(Entered(*awake));

    // Only the body goes; its object remains. No entry follows, so the answers below rest on the
    // cached reference alone.
    Engine::Object::DestroyImmediate(body);
    EXPECT_FALSE(Validate(*sleeping));
    EXPECT_FALSE(Validate(*awake)) << "never holds without a body, whatever the flag";
}

TEST_F(ComponentCacheTest, TheTouchPairFindsItsCollidersAtEntryAndAnswersFalseOnceOneIsGone)
{
    Engine::BoxCollider2D* box = TouchPair(0.5f);
    // The overlap becomes a contact only after a physics step.
    Steps(1);
    auto* touching = Engine::DataAsset::Create<C::NavMeshAgent::IsTouching>();
    touching->colliderA = SceneObjectParameter(box->sceneObject());
    touching->colliderB = SceneObjectParameter(partner->sceneObject());
    auto* apart = Engine::DataAsset::Create<C::NavMeshAgent::IsTouching>();
    apart->colliderA = touching->colliderA;
    apart->colliderB = touching->colliderB;
    // With the pair overlapping this is false at first. It would turn true after the destruction
    // if a missing collider were read as not touching.
    apart->isTouching = false;
    auto* body = Engine::DataAsset::Create<C::Rigidbody2D::IsTouching>();
    body->sceneObject = SceneObjectParameter(box->sceneObject());
    body->collider = ObjectParameter(partner);
    body->isTouching = false;
    EXPECT_TRUE(Entered(*touching));
    EXPECT_FALSE(Entered(*apart));
    EXPECT_FALSE(Entered(*body));

    // Destroys the collider but not its object, so the last check enters with an object that is
    // present and has no collider.
    Engine::Object::DestroyImmediate(partner);
    EXPECT_FALSE(Validate(*touching));
    EXPECT_FALSE(Validate(*apart)) << "a missing collider is false, not 'not touching'";
    EXPECT_FALSE(Validate(*body));
    EXPECT_FALSE(Entered(*apart)) << "nor at the next entry";
}

// Off the mesh the agent has reached nothing, so no flag holds; on it, reached is the
// remaining distance within the stopping distance.
struct ReachCase {
    const char* name;
    bool onMesh;
    float stoppingDistance;
    // The answer the condition asks for: true for reached, false for not reached.
    bool equals;
    // The expected result, written out because off the mesh it does not follow from comparing
    // reached with `equals`.
    bool holds;
};

class HasReachedTargetTest : public ComponentStateTest, public ::testing::WithParamInterface<ReachCase> {};

TEST_P(HasReachedTargetTest, ComparesReachedWithEquals)
{
    const ReachCase& c = GetParam();
    Engine::SceneObject* object = Object("Walker");
    // Set before the agent is added, so that it begins on the mesh or far away from it.
    object->transform()->SetPosition(c.onMesh ? Engine::Vector3(2, 0, 5) : Engine::Vector3(100, 0, 100));
    auto* agent = object->AddComponent<Engine::NavMeshAgent>();
    agent->stoppingDistance = c.stoppingDistance;
    agent->SetDestination({-2, 0, 5});
    // The path is computed in a frame; the remaining distance is asserted after it so that the
    // cases rest on a known number.
    Frame();
    ASSERT_EQ(agent->isOnNavMesh(), c.onMesh);
    // On the mesh the way from x = 2 to x = -2 is 4 long. Off it the distance reads 0, which a
    // plain "0 <= 0" would take for reached, so the condition has to look at the mesh as well.
    if (c.onMesh)
        ASSERT_NEAR(agent->remainingDistance(), 4.0f, 0.05f);
    else
        ASSERT_EQ(agent->remainingDistance(), 0.0f);

    auto* condition = Engine::DataAsset::Create<C::NavMeshAgent::HasReachedTarget>();
    condition->agent = SceneObjectParameter(object);
    condition->equals = c.equals;
    // With a stopping distance of 1, 4 > 1 means not reached, so `equals` false holds; with 10, 4
    // <= 10 means reached, so `equals` true holds.
    EXPECT_EQ(Entered(*condition), c.holds);
}

// The remaining distance is about 4; the boundary cases sit on it as the agent reports it.
INSTANTIATE_TEST_SUITE_P(Cases, HasReachedTargetTest,
                         ::testing::Values(ReachCase{"OffMeshAtDistanceZero", false, 0.0f, true, false},
                                           ReachCase{"OffMeshNotReached", false, 0.0f, false, false},
                                           ReachCase{"OnTheWay", true, 1.0f, false, true},
                                           ReachCase{"OnTheWayAskingReached", true, 1.0f, true, false},
                                           ReachCase{"WithinStopping", true, 10.0f, true, true},
                                           ReachCase{"WithinStoppingAskingNotReached", true, 10.0f, false, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// Takes the stopping distance from the agent's own report, because a literal 4 might miss the
// boundary by a rounding error.
TEST_F(ComponentStateTest, TheReachBoundaryCountsAsReached)
{
    auto* agent = NavigationTest::Agent({2, 0, 5});
    agent->SetDestination({-2, 0, 5});
    Frame();
    auto* condition = Engine::DataAsset::Create<C::NavMeshAgent::HasReachedTarget>();
    condition->agent = SceneObjectParameter(agent->sceneObject());
    condition->equals = true;
    agent->stoppingDistance = agent->remainingDistance();
    EXPECT_TRUE(Entered(*condition)) << "remaining = stopping is reached";
    // The next float below the remaining distance, the smallest step that makes it count as not
    // reached. No frame runs in between, so the remaining distance stays the same.
    agent->stoppingDistance = std::nextafter(agent->remainingDistance(), 0.0f);
    // Asked without a new entry: the agent is cached, but its distances are read at each question.
    EXPECT_FALSE(Validate(*condition));
}

struct StatusCase {
    const char* name;
    Engine::Vector3 destination;
    // One bit per area; -1 sets every bit and so allows all areas.
    int areaMask;
    // What the agent must report, asserted before the condition is tried.
    Engine::NavMeshPathStatus status;
};

class PathStatusTest : public ComponentStateTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(PathStatusTest, HoldsOnlyForTheAgentsStatus)
{
    const StatusCase& c = GetParam();
    auto* agent = NavigationTest::Agent({2, 0, 5});
    // Set before the destination, so that the path is computed under this mask.
    agent->areaMask = c.areaMask;
    agent->SetDestination(c.destination);
    Frame();
    ASSERT_EQ(agent->pathStatus(), c.status);
    // Tries every status against the same agent, so exactly one of the three conditions may hold.
    for (auto status : {Engine::NavMeshPathStatus::PathComplete, Engine::NavMeshPathStatus::PathPartial,
                        Engine::NavMeshPathStatus::PathInvalid}) {
        auto* condition = Engine::DataAsset::Create<C::NavMeshAgent::PathStatus>();
        condition->agent = SceneObjectParameter(agent->sceneObject());
        condition->pathStatus = status;
        // The number is printed on failure because all three checks share this line.
        EXPECT_EQ(Entered(*condition), status == c.status) << static_cast<int>(status);
    }
}

// The second case clears the JumpArea bit from the mask, so the route to (0, 0, 20) cannot be
// completed and the path ends short.
INSTANTIATE_TEST_SUITE_P(Cases, PathStatusTest,
                         ::testing::Values(StatusCase{"Complete", {-2, 0, 5}, -1, Engine::NavMeshPathStatus::PathComplete},
                                           StatusCase{"Partial", {0, 0, 20}, ~(1 << Engine::NavMeshData::JumpArea),
                                                      Engine::NavMeshPathStatus::PathPartial}),
                         [](const auto& test) { return std::string(test.param.name); });

// Stored data may hold these numbers, so reordering the enum would change the meaning of existing
// assets without any compile error.
TEST_F(ComponentStateTest, PathStatusValuesAreThoseAuthoredDataStores)
{
    EXPECT_EQ(static_cast<int>(Engine::NavMeshPathStatus::PathComplete), 0);
    EXPECT_EQ(static_cast<int>(Engine::NavMeshPathStatus::PathPartial), 1);
    EXPECT_EQ(static_cast<int>(Engine::NavMeshPathStatus::PathInvalid), 2);
    // The default matters too: a condition whose asset leaves out the status asks for a complete
    // path.
    EXPECT_EQ(Engine::DataAsset::Create<C::NavMeshAgent::PathStatus>()->pathStatus,
              Engine::NavMeshPathStatus::PathComplete);
}

} // namespace
} // namespace VisualSmTests
