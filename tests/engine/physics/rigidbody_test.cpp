/*
 * Exercises the rigid body component against the stepped world: force modes, gravity, drag,
 * kinematic motion, sleeping, compound shapes, ignored pairs, explosions, refused values, authored
 * fields and repeatability. DynamicsTest supplies MakeBody for a unit box with a body and
 * FixedStep for a frame of exactly one step, so expected values can be worked out by counting
 * steps. Some calls change the velocity at once and are checked without a step, while forces over
 * time and edits to transforms are checked after one.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/reflection/json_fields.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>
#include <rttr/enumeration.h>
#include <rttr/type.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float kStep = 0.02f;    // the runtime's fixed delta
constexpr float kTolerance = 1e-4f;
const float kNaN = std::nanf("");

class DynamicsTest : public TestSupport::EngineTest {
protected:
    // A body with a unit box on its own object; gravity and drags off unless asked.
    Rigidbody* MakeBody(const std::string& name, Vector3 position, float mass = 1.0f, bool gravity = false)
    {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<BoxCollider>();
        auto* body = object->AddComponent<Rigidbody>();
        body->mass = mass;
        body->useGravity = gravity;
        body->angularDrag = 0.0f;
        return body;
    }
    // One frame that holds exactly one fixed step.
    void FixedStep() { Step(kStep); }
};

// --- Force modes -------------------------------------------------------------------------

struct ForceCase {
    const char* name;
    ForceMode mode;
    // Chooses between AddTorque with the angular velocity and AddForce with the linear one, so
    // both share a single test body.
    bool torque;
    // Zero for Force and Acceleration, which are held until the next step.
    float atOnce;    // the x velocity right after the call
    float afterStep; // the x velocity after one fixed step
};

class ForceModeTest : public DynamicsTest, public testing::WithParamInterface<ForceCase> {};

// A 2 kg body given 10 along x. Force and Acceleration act over the step (Δt 0.02), Impulse
// and VelocityChange at once; Acceleration and VelocityChange ignore the mass.
TEST_P(ForceModeTest, ChangesTheVelocityAsTheModeSays)
{
    const ForceCase& c = GetParam();
    Rigidbody* body = MakeBody("Body", Vector3::zero, 2.0f);
    // Without this step the calls below would act on a body that the world has not simulated yet.
    FixedStep(); // the body is in the world and at rest
    if (c.torque)
        body->AddTorque({10, 0, 0}, c.mode);
    else
        body->AddForce({10, 0, 0}, c.mode);
    const Vector3 now = c.torque ? body->angularVelocity : body->velocity;
    EXPECT_NEAR(now.x, c.atOnce, kTolerance);

    // The step must apply what was held, and must not add an impulse a second time: those rows
    // expect the same value before and after.
    FixedStep();
    const Vector3 after = c.torque ? body->angularVelocity : body->velocity;
    EXPECT_NEAR(after.x, c.afterStep, kTolerance);
    EXPECT_NEAR(after.y, 0.0f, kTolerance);
    EXPECT_NEAR(after.z, 0.0f, kTolerance);
}

// Along x, Force gives 10 / 2 · 0.02 = 0.1 and Acceleration 10 · 0.02 = 0.2. For torque the
// inertia of 1/3 multiplies by 3, so Force gives 0.6 and Impulse 30, while the modes that ignore
// mass ignore inertia as well.
INSTANTIATE_TEST_SUITE_P(
    TwoKilograms, ForceModeTest,
    testing::Values(ForceCase{"Force", ForceMode::Force, false, 0.0f, 10.0f / 2.0f * kStep},
                    ForceCase{"Acceleration", ForceMode::Acceleration, false, 0.0f, 10.0f * kStep},
                    ForceCase{"Impulse", ForceMode::Impulse, false, 5.0f, 5.0f},
                    ForceCase{"VelocityChange", ForceMode::VelocityChange, false, 10.0f, 10.0f},
                    // A unit box of 2 kg has the inertia 2/6 about each axis.
                    ForceCase{"TorqueForce", ForceMode::Force, true, 0.0f, 10.0f * 3.0f * kStep},
                    ForceCase{"TorqueAcceleration", ForceMode::Acceleration, true, 0.0f, 10.0f * kStep},
                    ForceCase{"TorqueImpulse", ForceMode::Impulse, true, 30.0f, 30.0f},
                    ForceCase{"TorqueVelocityChange", ForceMode::VelocityChange, true, 10.0f, 10.0f}),
    [](const testing::TestParamInfo<ForceCase>& param) { return std::string(param.param.name); });

TEST_F(DynamicsTest, RelativeForcesAndForcesAtAPointFollowTheBody)
{
    Rigidbody* body = MakeBody("Body", Vector3::zero);
    // No step follows the turn, so the relative force must read the rotation from the transform as
    // it stands now.
    body->transform()->SetEulerAngles({0, 90, 0}); // local forward is world right
    body->AddRelativeForce({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity.x, 1.0f, kTolerance);
    EXPECT_NEAR(body->velocity.z, 0.0f, kTolerance);

    // Pushing the top face along x turns the body about z (negative), besides moving it.
    body->AddForceAtPosition({1, 0, 0}, {0, 1, 0}, ForceMode::VelocityChange);
    // The second push adds to the first: 1 + 1 = 2.
    EXPECT_NEAR(body->velocity.x, 2.0f, kTolerance);
    // The point lies 1 above the centre, and (0, 1, 0) × (1, 0, 0) = (0, 0, −1).
    EXPECT_NEAR(body->angularVelocity.z, -1.0f, kTolerance);
    // A point's velocity is the linear part plus spin × offset: 2 + 1 = 3 at this height.
    EXPECT_NEAR(body->GetPointVelocity({0, 1, 0}).x, 3.0f, kTolerance);
}

// --- Simulation --------------------------------------------------------------------------

TEST_F(DynamicsTest, ABodyFallsUnderGravityAndItsPoseIsWrittenBack)
{
    EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
    // A mass of 3 must make no difference to the fall.
    Rigidbody* body = MakeBody("Faller", {0, 100, 0}, 3.0f, true);
    body->drag = 0.0f;
    // Checked at every step and not just at the end, so a first step that is lost or doubled shows
    // at n = 1. By n = 25 the speed is −4.905 and the drop about 1.275.
    for (int n = 1; n <= 25; ++n) {
        FixedStep();
        // v = g·t; semi-implicit steps give y = y0 − g·Δt²·n(n+1)/2.
        EXPECT_NEAR(body->velocity.y, -9.81f * kStep * static_cast<float>(n), 1e-3f) << n;
        EXPECT_NEAR(body->transform()->position().y, 100.0f - 9.81f * kStep * kStep * n * (n + 1) / 2.0f, 1e-3f) << n;
    }
    EXPECT_FALSE(body->IsSleeping());
}

TEST_F(DynamicsTest, GravityIsTheWorldsAndCanBeSwitchedOffPerBody)
{
    Rigidbody* floating = MakeBody("Floating", {0, 0, 0}, 1.0f, false);
    Rigidbody* sideways = MakeBody("Sideways", {10, 0, 0}, 1.0f, true);
    Physics::SetGravity({2, 0, 0});
    // Refused as a whole, so the gravity set just before stays in force.
    Physics::SetGravity({kNaN, 0, 0});
    EXPECT_TRUE(log_.Contains(LogType::Warning, "is not finite"));
    EXPECT_EQ(Physics::gravity(), Vector3(2, 0, 0));
    FixedStep();
    EXPECT_EQ(floating->velocity, Vector3::zero);
    // One step of the new gravity: 2 · 0.02 = 0.04.
    EXPECT_NEAR(sideways->velocity.x, 2.0f * kStep, kTolerance);
}

TEST_F(DynamicsTest, DragSlowsTheBodyEachStep)
{
    Rigidbody* body = MakeBody("Body", Vector3::zero);
    body->drag = 5.0f;
    body->velocity = {1, 0, 0};
    FixedStep();
    // Damping divides by 1 + drag · Δt: 1 / 1.1 is about 0.909. Multiplying by 1 − 0.1 would give
    // 0.9, which the tolerance rejects.
    EXPECT_NEAR(body->velocity.x, 1.0f / (1.0f + 5.0f * kStep), kTolerance);
}

TEST_F(DynamicsTest, AKinematicBodyFollowsItsTransformAndPushesNothingOfItsOwn)
{
    // Gravity is on, so the unmoved pose after the first step is due to the kinematic flag.
    Rigidbody* body = MakeBody("Lift", Vector3::zero, 1.0f, true);
    body->isKinematic = true;
    FixedStep();
    EXPECT_EQ(body->transform()->position(), Vector3::zero); // gravity does not move it

    body->transform()->SetPosition({1, 0, 0});
    FixedStep();
    EXPECT_EQ(body->transform()->position(), Vector3(1, 0, 0));
    // The velocity is worked out from the move: 1 unit in 0.02 s is 50. Bodies touching the lift
    // are pushed by that speed.
    EXPECT_NEAR(body->velocity.x, 1.0f / kStep, 1e-2f); // the world moved it along
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({1, 10, 0}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.rigidbody, body);

    // A dynamic body resting on the lift rises with it.
    Rigidbody* box = MakeBody("Box", {1, 1.05f, 0}, 1.0f, true);
    for (int i = 0; i < 50; ++i) {
        // Rises by 0.01 per step up to 0.49, slowly enough to carry the box; a box riding all the
        // way ends near 1.49, one left behind stays near 1.
        body->transform()->SetPosition({1, 0.01f * static_cast<float>(i), 0});
        FixedStep();
    }
    EXPECT_GT(box->transform()->position().y, 1.3f);
}

TEST_F(DynamicsTest, ATransformMovedByCodeTeleportsADynamicBody)
{
    Rigidbody* body = MakeBody("Body", Vector3::zero);
    body->velocity = {1, 0, 0};
    FixedStep();
    body->transform()->SetPosition({5, 5, 5});
    FixedStep();
    // The jump itself adds no speed, unlike for a kinematic body: the old velocity of 1 carries on
    // from the new place for one step.
    EXPECT_NEAR(body->transform()->position().x, 5.0f + kStep, kTolerance);
    EXPECT_NEAR(body->transform()->position().y, 5.0f, kTolerance);
    // On a dynamic body this acts as the same kind of jump, with the velocity kept: −3 + 0.02.
    body->MovePosition({-3, 0, 0});
    FixedStep();
    EXPECT_NEAR(body->position().x, -3.0f + kStep, kTolerance);
}

TEST_F(DynamicsTest, TheComponentsFixedUpdateRunsBeforeTheStep)
{
    struct Pusher : Component {
        Rigidbody* body = nullptr;
        void FixedUpdate() override { body->velocity = {1, 0, 0}; }
    };
    Rigidbody* body = MakeBody("Body", Vector3::zero);
    body->sceneObject()->AddComponent<Pusher>()->body = body;
    FixedStep();
    // Had the hook run after the step, the body would still be at x 0.
    EXPECT_NEAR(body->transform()->position().x, kStep, kTolerance); // moved in the same step
}

TEST_F(DynamicsTest, SleepingBodiesStayUntilWokenByCallOrForce)
{
    Rigidbody* body = MakeBody("Body", Vector3::zero, 1.0f, true);
    FixedStep();
    // Called while the body is falling, so it is sleep that holds it up and not a lack of motion.
    body->Sleep();
    EXPECT_TRUE(body->IsSleeping());
    for (int i = 0; i < 5; ++i)
        FixedStep();
    EXPECT_TRUE(body->IsSleeping());
    // Only the one step before Sleep counts, about −0.0039; the five after it add nothing.
    EXPECT_NEAR(body->transform()->position().y, -9.81f * kStep * kStep, kTolerance);

    body->WakeUp();
    EXPECT_FALSE(body->IsSleeping());
    FixedStep();
    EXPECT_LT(body->velocity.y, 0.0f);

    body->Sleep();
    FixedStep();
    const float asleep = body->transform()->position().y;
    // The force has to wake the body by itself. Its upward 1 outweighs the 0.196 that gravity
    // takes in a step, so the body must end higher.
    body->AddForce({0, 1, 0}, ForceMode::VelocityChange);
    EXPECT_FALSE(body->IsSleeping());
    FixedStep();
    EXPECT_GT(body->transform()->position().y, asleep);
}

TEST_F(DynamicsTest, ABodyAtRestFallsAsleepAndSettlesOnTheFloor)
{
    SceneObject* floor = SceneObject::Create("Floor");
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    Rigidbody* body = MakeBody("Box", {0, 2, 0}, 1.0f, true);
    for (int i = 0; i < 400; ++i)
        FixedStep();
    // Floor top 0.5 plus half the box. The 400 steps, 8 s, leave time to land and then to rest
    // long enough to fall asleep.
    EXPECT_NEAR(body->transform()->position().y, 1.0f, 0.05f);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(DynamicsTest, ABodyOfSeveralCollidersMovesAsOne)
{
    SceneObject* root = SceneObject::Create("Root");
    // The root has no collider; the body takes its shape from the two children.
    auto* body = root->AddComponent<Rigidbody>();
    body->useGravity = false;
    SceneObject* left = SceneObject::Create("Left");
    left->SetParent(root);
    left->transform()->SetLocalPosition({-2, 0, 0});
    left->AddComponent<SphereCollider>();
    SceneObject* right = SceneObject::Create("Right");
    right->SetParent(root);
    right->transform()->SetLocalPosition({2, 0, 0});
    auto* rightCollider = right->AddComponent<BoxCollider>();

    body->velocity = {0, 0, 1};
    for (int i = 0; i < 10; ++i)
        FixedStep();
    // The children move only through the root's written pose: 10 · 0.02 = 0.2 along z, with their
    // x offsets unchanged.
    EXPECT_NEAR(right->transform()->position().z, 10 * kStep, kTolerance);
    EXPECT_NEAR(right->transform()->position().x, 2.0f, kTolerance);
    RaycastHit hit;
    // Aimed at the moved position, so the query has to see the child's collider where the body
    // took it.
    ASSERT_TRUE(Physics::Raycast(Ray({2, 10, 10 * kStep}, {0, -1, 0}), hit));
    EXPECT_EQ(hit.collider, rightCollider);
    EXPECT_EQ(hit.rigidbody, body);
    EXPECT_NEAR(hit.point.y, 0.5f, kTolerance);
    // The bounds cover both children: the box reaches x 2 + 0.5 and the sphere x −2 − 0.5.
    EXPECT_NEAR(body->ClosestPointOnBounds({10, 0, 0}).x, 2.5f, kTolerance);
    EXPECT_NEAR(body->ClosestPointOnBounds({-10, 0, 0}).x, -2.5f, kTolerance);
}

TEST_F(DynamicsTest, ATurnedBodyOfSeveralCollidersSettlesAndSleeps)
{
    // Its shape must stay put while the body turns: were it rebuilt each step, the body would
    // restart every step and never rest.
    SceneObject* floor = SceneObject::Create("Floor");
    floor->AddComponent<BoxCollider>()->size = {20, 1, 20};
    SceneObject* root = SceneObject::Create("Bench");
    root->transform()->SetPosition({0, 2, 0});
    root->transform()->SetEulerAngles({0, 30, 0});
    root->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    auto* body = root->AddComponent<Rigidbody>();
    for (float x : {-1.0f, 1.0f}) {
        SceneObject* leg = SceneObject::Create("Leg");
        // Attached so that its local values count under the root, which gives each leg the root's
        // scale of 1.5.
        leg->SetParent(root, false);
        leg->transform()->SetLocalPosition({x, 0, 0});
        leg->transform()->SetLocalEulerAngles({0, 10, 0});
        leg->AddComponent<BoxCollider>()->size = {0.5f, 0.4f, 1};
    }
    for (int i = 0; i < 400; ++i)
        FixedStep();
    // Floor top 0.5 plus half of the scaled leg height, 0.4 · 1.5 / 2 = 0.3.
    EXPECT_NEAR(body->transform()->position().y, 0.5f + 0.3f, 0.05f);
    EXPECT_TRUE(body->IsSleeping());
}

TEST_F(DynamicsTest, IgnoredPairsPassThroughEachOtherUntilRespectedAgain)
{
    SceneObject* floor = SceneObject::Create("Floor");
    auto* floorCollider = floor->AddComponent<BoxCollider>();
    floorCollider->size = {20, 1, 20};
    Rigidbody* body = MakeBody("Box", {0, 2, 0}, 1.0f, true);
    auto* boxCollider = body->sceneObject()->GetComponent<BoxCollider>();

    Physics::IgnoreCollision(boxCollider, floorCollider);
    // Asked with the arguments swapped: the pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(floorCollider, boxCollider));
    // These steps would take a free body about 7 units down, well past the floor.
    for (int i = 0; i < 60; ++i)
        FixedStep();
    EXPECT_LT(body->transform()->position().y, -1.0f); // fell through
    RaycastHit hit;
    EXPECT_TRUE(Physics::Raycast(Ray({5, 5, 5}, {0, -1, 0}), hit)); // the queries still see it

    Physics::IgnoreCollision(boxCollider, floorCollider, false);
    body->transform()->SetPosition({0, 2, 0});
    // Moving the transform keeps the velocity, so without this the box would come down with the
    // speed of its long fall.
    body->velocity = Vector3::zero;
    for (int i = 0; i < 60; ++i)
        FixedStep();
    EXPECT_NEAR(body->transform()->position().y, 1.0f, 0.05f);

    // A null collider is reported with a warning and changes no pair.
    Physics::IgnoreCollision(boxCollider, nullptr);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "IgnoreCollision needs two colliders"));
    Physics::IgnoreCollision(boxCollider, floorCollider);
    // Leaving the world, even for a moment, drops the pair, so code that disables a collider must
    // ignore the pair again afterwards.
    floorCollider->SetEnabled(false);
    floorCollider->SetEnabled(true);
    EXPECT_FALSE(Physics::GetIgnoreCollision(boxCollider, floorCollider)); // forgotten on leaving
}

// --- Refusals ----------------------------------------------------------------------------

struct RefusalCase {
    const char* name;
    std::function<void(Rigidbody&)> apply;
};

class RefusalTest : public DynamicsTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, ANonFiniteValueIsRefusedWithAWarningAndTheBodyIsUnchanged)
{
    Rigidbody* body = MakeBody("Body", {1, 2, 3});
    body->velocity = {0.5f, 0, 0};
    FixedStep();
    const Vector3 position = body->transform()->position();
    // Clears earlier output, so the warning looked for below can only come from the value under
    // test.
    log_.Clear();

    GetParam().apply(*body);
    // Calls such as AddForce can refuse at once, whereas a field is plain data and is looked at
    // later; the log is read after a step to cover both.
    FixedStep();
    EXPECT_TRUE(log_.Contains(LogType::Warning, "not finite")) << GetParam().name;
    // Exact, because the field itself must read as before, not just the world's copy; the same
    // goes for the mass below.
    EXPECT_EQ(body->velocity, Vector3(0.5f, 0, 0));
    EXPECT_EQ(body->angularVelocity, Vector3::zero);
    EXPECT_NEAR(body->transform()->position().x, position.x + 0.5f * kStep, kTolerance);
    EXPECT_NEAR(body->transform()->position().y, position.y, kTolerance);
    EXPECT_EQ(body->mass, 1.0f);
    // Nothing that is not finite reached the world: it goes on as before.
    FixedStep();
    // Two steps at 0.5 units/s: 2 · 0.5 · 0.02 equals one kStep.
    EXPECT_NEAR(body->transform()->position().x, position.x + kStep, kTolerance);
    EXPECT_NEAR(body->transform()->position().z, position.z, kTolerance);
}

// In ForceAtPosition the force is finite and only the point is not; since the velocity may not
// change, the whole call has to be dropped and not just its turning part.
INSTANTIATE_TEST_SUITE_P(
    Values, RefusalTest,
    testing::Values(
        RefusalCase{"Force", [](Rigidbody& b) { b.AddForce({kNaN, 0, 0}); }},
        RefusalCase{"Impulse", [](Rigidbody& b) { b.AddForce({0, INFINITY, 0}, ForceMode::Impulse); }},
        RefusalCase{"RelativeForce", [](Rigidbody& b) { b.AddRelativeForce({0, 0, kNaN}, ForceMode::VelocityChange); }},
        RefusalCase{"Torque", [](Rigidbody& b) { b.AddTorque({kNaN, 0, 0}, ForceMode::Impulse); }},
        RefusalCase{"ForceAtPosition", [](Rigidbody& b) { b.AddForceAtPosition({1, 0, 0}, {kNaN, 0, 0}); }},
        RefusalCase{"Explosion", [](Rigidbody& b) { b.AddExplosionForce(kNaN, {0, 0, 0}, 5.0f); }},
        RefusalCase{"Velocity", [](Rigidbody& b) { b.velocity = {kNaN, 0, 0}; }},
        RefusalCase{"AngularVelocity", [](Rigidbody& b) { b.angularVelocity = {0, -INFINITY, 0}; }},
        RefusalCase{"MovePosition", [](Rigidbody& b) { b.MovePosition({kNaN, kNaN, kNaN}); }},
        RefusalCase{"TransformPosition", [](Rigidbody& b) {
                        b.transform()->SetPosition({kNaN, 0, 0});
                        b.velocity = {0.5f, 0, 0};
                    }},
        RefusalCase{"Mass", [](Rigidbody& b) { b.mass = kNaN; }}),
    [](const testing::TestParamInfo<RefusalCase>& param) { return std::string(param.param.name); });

// --- Explosions --------------------------------------------------------------------------

struct ExplosionCase {
    const char* name;
    // Measured to the surface, not to the centre, so 0 means full strength.
    float distance;  // from the explosion point to the box's nearest face, along +x
    // −10 · (1 − distance / 4) for the box's mass of 1: at 2 that is −5. Past the radius it stays
    // 0 and does not turn into a pull.
    float expectedX; // the velocity along x after an impulse of 10 over radius 4
};

class ExplosionTest : public DynamicsTest, public testing::WithParamInterface<ExplosionCase> {};

TEST_P(ExplosionTest, StrengthFallsLinearlyToZeroAtTheRadius)
{
    Rigidbody* body = MakeBody("Body", Vector3::zero); // a unit box: its face at x 0.5
    // The blast sits on the +x side and pushes towards −x. An impulse acts at once, so no step is
    // needed before reading the velocity.
    body->AddExplosionForce(10.0f, {0.5f + GetParam().distance, 0, 0}, 4.0f, 0.0f, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity.x, GetParam().expectedX, kTolerance);
    EXPECT_NEAR(body->velocity.y, 0.0f, kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Falloff, ExplosionTest,
                         testing::Values(ExplosionCase{"AtTheFace", 0.0f, -10.0f}, ExplosionCase{"HalfRadius", 2.0f, -5.0f},
                                         ExplosionCase{"AtTheRadius", 4.0f, 0.0f}, ExplosionCase{"Beyond", 6.0f, 0.0f}),
                         [](const testing::TestParamInfo<ExplosionCase>& param) { return std::string(param.param.name); });

TEST_F(DynamicsTest, TheUpwardsModifierLowersTheExplosionPoint)
{
    Rigidbody* body = MakeBody("Body", Vector3::zero);
    // On the top face the blast pushes down, to the centre; lowered by 2 it lies 1 below the
    // bottom face and lifts the body with 10 · (1 − 1/4).
    body->AddExplosionForce(10.0f, {0, 0.5f, 0}, 4.0f, 0.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity.y, -10.0f, kTolerance);
    // The mode adds to the velocity, so without this reset the second blast would end at −10 + 7.5
    // = −2.5.
    body->velocity = Vector3::zero;
    body->AddExplosionForce(10.0f, {0, 0.5f, 0}, 4.0f, 2.0f, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity.y, 7.5f, kTolerance);
    EXPECT_NEAR(body->velocity.x, 0.0f, kTolerance);
}

// --- Content -----------------------------------------------------------------------------

TEST_F(DynamicsTest, ContentAuthorsTheBodyAndNamesTheForceModes)
{
    Rigidbody* body = MakeBody("Body", Vector3::zero);
    const auto fields = nlohmann::json::parse(R"({
        "mass": 4, "drag": 0.5, "angularDrag": 2, "useGravity": true, "isKinematic": true,
        "velocity": [1, 2, 3], "angularVelocity": [0, 1, 0]
    })");
    // MakeBody left gravity and angular drag off and the mass at 1, so the values checked below
    // can only come from the fields read here.
    EXPECT_TRUE(Reflection::ReadFields(*body, fields, {}));
    EXPECT_EQ(body->mass, 4.0f);
    EXPECT_EQ(body->drag, 0.5f);
    EXPECT_EQ(body->angularDrag, 2.0f);
    EXPECT_TRUE(body->useGravity);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_EQ(body->velocity, Vector3(1, 2, 3));

    const rttr::enumeration modes = rttr::type::get<ForceMode>().get_enumeration();
    // Looks the modes up by the names that content uses, so renaming a registered value fails
    // here.
    for (const auto& [name, mode] : {std::pair{"Force", ForceMode::Force}, std::pair{"Impulse", ForceMode::Impulse},
                                     std::pair{"VelocityChange", ForceMode::VelocityChange},
                                     std::pair{"Acceleration", ForceMode::Acceleration}})
        EXPECT_EQ(modes.name_to_value(name).get_value<ForceMode>(), mode) << name;
    // Pins the number behind the mode, so reordering the enumeration cannot shift it unnoticed.
    EXPECT_EQ(static_cast<int>(ForceMode::Acceleration), 5);
}

// --- Determinism -------------------------------------------------------------------------

// A floor, a tumbling pile and a kinematic sweeper, stepped 150 times in a fresh runtime.
std::vector<float> RunPile()
{
    // Local to the call: the scene ends with it, which is why poses are returned as plain numbers
    // and no body pointer leaves the function.
    Runtime runtime({false, false});
    SceneObject* floor = SceneObject::Create("Floor");
    floor->AddComponent<BoxCollider>()->size = {30, 1, 30};
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 6; ++i) {
        SceneObject* object = SceneObject::Create("Box" + std::to_string(i));
        // Staggered in x and z and tilted, so the pieces topple and meet at many contacts, where a
        // difference in solving order would soon show.
        object->transform()->SetPosition({0.3f * static_cast<float>(i % 2), 1.2f + 1.1f * static_cast<float>(i), 0.1f * i});
        object->transform()->SetEulerAngles({10.0f * i, 20.0f * i, 5.0f});
        if (i % 2)
            object->AddComponent<SphereCollider>();
        else
            object->AddComponent<BoxCollider>();
        bodies.push_back(object->AddComponent<Rigidbody>());
    }
    SceneObject* sweeper = SceneObject::Create("Sweeper");
    sweeper->AddComponent<BoxCollider>()->size = {0.5f, 2, 4};
    sweeper->AddComponent<Rigidbody>()->isKinematic = true;
    for (int frame = 0; frame < 150; ++frame) {
        // Set before each step, sweeping from x −4 to 3.45 over the run, through the pile.
        sweeper->transform()->SetPosition({-4.0f + 0.05f * static_cast<float>(frame), 1.5f, 0});
        if (frame == 30)
            bodies[2]->AddExplosionForce(20.0f, {0, 0, 0}, 10.0f, 1.0f, ForceMode::Impulse);
        runtime.Step(kStep);
    }
    std::vector<float> poses;
    for (Rigidbody* body : bodies) {
        const Vector3 p = body->transform()->position();
        const Quaternion q = body->transform()->rotation();
        // Seven numbers per body, in order of creation, so index 1 is the height of Box0.
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
}

// A plain TEST, so no fixture runtime stands beside those RunPile makes, and the two runs follow
// each other without overlapping.
TEST(DynamicsDeterminism, TwoRunsGiveBitIdenticalPoses)
{
    Engine::LogCapture log;
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    // Must stop the test on a mismatch: the comparison below reads as many floats from both
    // buffers as the first one holds.
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, which is stricter than ==, since 0 and −0 count as different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // The pile did move.
    EXPECT_LT(first[1], 1.2f);
}

} // namespace
