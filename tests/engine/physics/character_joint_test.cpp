#include "engine/physics/character_joint.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Engine;

namespace {

constexpr float kStep = 0.02f;

class CharacterJointTest : public TestSupport::EngineTest {
protected:
    void SetUp() override { runtime().time().fixedDeltaTime = kStep; }
    void Steps(int n) { Frames(n, kStep); }

    static Rigidbody* Body(const std::string& name, const Vector3& position, bool gravity = true)
    {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>()->size = {0.2f, 0.2f, 0.2f};
        auto* body = object->AddComponent<Rigidbody>();
        body->useGravity = gravity;
        return body;
    }
    static CharacterJoint* Join(Rigidbody* body, const Vector3& anchor, Rigidbody* connected = nullptr)
    {
        auto* joint = body->sceneObject()->AddComponent<CharacterJoint>();
        joint->anchor = anchor;
        joint->connectedBody = connected;
        joint->swing1Limit.limit = joint->swing2Limit.limit = 180.0f;
        return joint;
    }
    static bool Joined(const CharacterJoint* joint) { return DynamicsWorld::Current().IsJoined(*joint); }
};

// A bob hanging from a joint at the world origin swings on a circle of its radius; the joint
// also holds when a collider added later rebuilds the bob's Bullet body.
TEST_F(CharacterJointTest, APendulumKeepsItsLengthThroughARebuildOfItsBody)
{
    Rigidbody* bob = Body("Bob", {0, -1, 0});
    CharacterJoint* joint = Join(bob, {0, 1, 0});
    bob->velocity = {2, 0, 0};
    Steps(10);
    EXPECT_TRUE(Joined(joint));
    EXPECT_GT(bob->transform()->position().y, -0.97f) << "it swung up";
    EXPECT_NEAR(bob->transform()->position().Magnitude(), 1.0f, 0.02f);

    bob->sceneObject()->AddComponent<SphereCollider>()->radius = 0.1f;
    Steps(25);
    EXPECT_TRUE(Joined(joint));
    // Bullet's joint gives a few centimetres in a swing at this step, rebuilt or not.
    EXPECT_NEAR(bob->transform()->position().Magnitude(), 1.0f, 0.06f);
}

// A chain of two: the lower link hangs from the upper one, which hangs from the world.
TEST_F(CharacterJointTest, ConnectedBodiesHangTogether)
{
    Rigidbody* upper = Body("Upper", {0, -1, 0});
    Rigidbody* lower = Body("Lower", {0, -2, 0});
    Join(upper, {0, 1, 0});
    Join(lower, {0, 1, 0}, upper);
    upper->angularDrag = lower->angularDrag = 0.0f;
    upper->velocity = {2, 0, 0};
    Steps(50);
    const Vector3 a = upper->transform()->position();
    const Vector3 b = lower->transform()->position();
    EXPECT_NEAR(a.Magnitude(), 1.0f, 0.03f);
    EXPECT_NEAR((b - a).Magnitude(), 1.0f, 0.05f);
}

// A joint waits for a connected body that is not in the world, and for a body of its own.
TEST_F(CharacterJointTest, AJointHoldsOnlyWhileBothBodiesStandInTheWorld)
{
    Rigidbody* upper = Body("Upper", {0, -1, 0});
    upper->SetEnabled(false);
    Rigidbody* lower = Body("Lower", {0, -2, 0});
    CharacterJoint* joint = Join(lower, {0, 1, 0}, upper);
    Steps(1);
    EXPECT_FALSE(Joined(joint));
    upper->SetEnabled(true);
    Steps(1);
    EXPECT_TRUE(Joined(joint));

    Object::DestroyImmediate(upper);
    Steps(1);
    EXPECT_TRUE(Joined(joint)) << "a connected body that is gone leaves the world as the other side";
    Object::DestroyImmediate(lower);
    Steps(1);
    EXPECT_FALSE(Joined(joint));
    EXPECT_TRUE(log_.Contains("CharacterJoint: Lower has no Rigidbody; the joint holds nothing"));
}

// A body turned by a steady torque about one axis stops at the limit that bounds that turn.
struct LimitCase {
    const char* name;
    Vector3 torqueAxis; // world, the joint's own axes being x (twist), y (swing) and z
    float expected;     // degrees about torqueAxis where the turn stops
};

class JointLimitTest : public CharacterJointTest, public testing::WithParamInterface<LimitCase> {};

TEST_P(JointLimitTest, StopsTheTurnAtTheLimit)
{
    const LimitCase& c = GetParam();
    Rigidbody* body = Body("Body", Vector3::zero, false);
    body->angularDrag = 2.0f;
    CharacterJoint* joint = Join(body, Vector3::zero);
    joint->lowTwistLimit.limit = -10.0f;
    joint->highTwistLimit.limit = 60.0f;
    joint->swing1Limit.limit = 30.0f;
    joint->swing2Limit.limit = 15.0f;
    for (int i = 0; i < 100; ++i) {
        body->AddTorque(c.torqueAxis * 0.2f);
        Steps(1);
    }
    const Quaternion q = body->transform()->rotation();
    const float along = q.x * c.torqueAxis.x + q.y * c.torqueAxis.y + q.z * c.torqueAxis.z;
    const float degrees = 2.0f * std::atan2(along, q.w) * 57.29578f;
    EXPECT_NEAR(degrees, c.expected, 4.0f);
}

INSTANTIATE_TEST_SUITE_P(Limits, JointLimitTest,
                         testing::Values(LimitCase{"HighTwist", {1, 0, 0}, 60.0f},
                                         LimitCase{"LowTwist", {-1, 0, 0}, 10.0f},
                                         LimitCase{"Swing1AboutTheSwingAxis", {0, 1, 0}, 30.0f},
                                         LimitCase{"Swing2AboutTheThirdAxis", {0, 0, 1}, 15.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// A hanging 1 kg bob pulls on its joint with about 9.8 N, and one spun about the twist axis
// strains it with a torque at the twist limit; a joint that cannot take that lets go and is
// destroyed, and the bob falls.
struct BreakCase {
    const char* name;
    float breakForce;
    float breakTorque;
    float spin; // rad/s about the twist axis
    bool breaks;
};

class JointBreakTest : public CharacterJointTest, public testing::WithParamInterface<BreakCase> {};

TEST_P(JointBreakTest, BreaksWhenItsForceOrTorquePassesTheBreakValues)
{
    const BreakCase& c = GetParam();
    Rigidbody* bob = Body("Bob", {0, -1, 0});
    CharacterJoint* joint = Join(bob, {0, 1, 0});
    joint->breakForce = c.breakForce;
    joint->breakTorque = c.breakTorque;
    bob->velocity = {1, 0, 0}; // the swing needs a torque about the anchor, none about the body
    bob->angularVelocity = {c.spin, 0, 0};
    const Handle<CharacterJoint> held(joint);
    Steps(20);
    EXPECT_EQ(!held, c.breaks);
    if (c.breaks) {
        EXPECT_LT(bob->transform()->position().y, -1.5f);
    } else {
        EXPECT_NEAR(bob->transform()->position().Magnitude(), 1.0f, 0.03f);
    }
}

INSTANTIATE_TEST_SUITE_P(Break, JointBreakTest,
                         testing::Values(BreakCase{"Unbreakable", INFINITY, INFINITY, 20.0f, false},
                                         BreakCase{"StrongEnough", 50.0f, 50.0f, 0.0f, false},
                                         BreakCase{"TooWeak", 5.0f, INFINITY, 0.0f, true},
                                         BreakCase{"TooWeakToTwist", INFINITY, 0.5f, 20.0f, true},
                                         BreakCase{"StrongEnoughNotToTwist", INFINITY, 0.5f, 0.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
