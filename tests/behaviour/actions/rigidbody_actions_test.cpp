/*
 * Drives actions that push, set or read a Rigidbody and checks the body's velocity, its flags and
 * the logged warnings. Tests take one of two paths: an action is added to a state, started and
 * stepped through frames, or it is built alone and OnEnter is called by hand. Time is the shared
 * state: forces and held velocities repeat per physics step, so tests of them set the fixed delta
 * to the frame length first, while the other setters repeat per frame. Actions are filled in
 * before Start, and what ran is read back through RunningAction.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/rigidbody_actions.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action::URigidbody;
using Engine::ForceMode;
using Engine::LogType;
using Engine::Rigidbody;
using Engine::Vector3;

constexpr float kStep = 0.02f; // the fixed delta of the tests that step the physics

class RigidbodyActionsTest : public SceneObjectActionTest {
protected:
    // A 1 kg body with a unit box, gravity and drags off unless asked.
    Rigidbody* Body(const std::string& name = "Ball", Vector3 position = {}, bool gravity = false)
    {
        Engine::SceneObject* object = Object(name, position);
        object->AddComponent<Engine::BoxCollider>();
        auto* body = object->AddComponent<Rigidbody>();
        body->useGravity = gravity;
        body->angularDrag = 0.0f;
        return body;
    }
    // Each frame from now holds exactly one physics step.
    void StepPhysicsEveryFrame() { runtime().time().fixedDeltaTime = kStep; }
    void PhysicsFrame() { Step(kStep); }

    // Adds the action to the state under test, so it runs after Start. What ran is then looked up
    // with RunningAction, not through the pointer returned here, which serves to fill in the
    // inputs.
    template <class A>
    A* On(Engine::Object* object)
    {
        auto* action = Append<A>();
        action->sceneObject = Holding(object);
        return action;
    }
    static Vector3Parameter* Vector(const Vector3& value) { return Constant<Vector3Parameter>(value); }
    int CountOf(const std::string& text) const
    {
        int count = 0;
        for (const auto& message : log_.Messages())
            count += message.message == text ? 1 : 0;
        return count;
    }
};

// A velocity change of 1 along z, so that every time the force is added shows at once.
struct RepeatCase {
    const char* name;
    bool everyFrame;
    bool physicsSteps;
    // Gain in z velocity after the entry frame, in pushes of 1 each: four repeats give 4.0.
    float addedByFourMoreFrames;
};

class AddForceRepeatTest : public RigidbodyActionsTest, public testing::WithParamInterface<RepeatCase> {};

TEST_P(AddForceRepeatTest, IsAddedAtEntryAndAgainOnlyInPhysicsSteps)
{
    const RepeatCase& c = GetParam();
    if (c.physicsSteps)
        StepPhysicsEveryFrame();
    Rigidbody* body = Body();
    auto* push = On<AddForce>(body->sceneObject());
    push->force = Vector({0, 0, 1});
    push->mode = ForceMode::VelocityChange;
    push->everyFrame = c.everyFrame;
    Start();
    Step(kStep);
    // The entry frame may hold the push at entry and a repeated one as well, so a repeating action
    // has no fixed value here; the later check takes the difference instead.
    const float afterEntry = body->velocity.z;
    if (!c.everyFrame) {
        EXPECT_FLOAT_EQ(afterEntry, 1.0f); // once, and only once
    }
    EXPECT_EQ(RunningAction<AddForce>()->IsFinished(), !c.everyFrame);

    Frames(4, kStep);
    EXPECT_NEAR(body->velocity.z - afterEntry, c.addedByFourMoreFrames, 1e-4f);
}

// The last row is the one that tells the two clocks apart: the action repeats, frames pass, yet
// without physics steps nothing is added.
INSTANTIATE_TEST_SUITE_P(Patterns, AddForceRepeatTest,
                         testing::Values(RepeatCase{"OnceWithPhysicsSteps", false, true, 0.0f},
                                         RepeatCase{"EveryFrameWithPhysicsSteps", true, true, 4.0f},
                                         RepeatCase{"EveryFrameWithoutPhysicsSteps", true, false, 0.0f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Each force and torque reaches the body as its row says; the body is turned 90° about y,
// so that its local z is the world's x. Velocity changes show at once.
struct ForceCase {
    const char* name;
    // A factory, because the rows are built when the suite is instantiated, while the assets
    // should be created inside a running test.
    std::function<StateMachine::Action::StateAction*()> make;
    Vector3 velocity;
    Vector3 angularVelocity;
};

class ForceFamilyTest : public RigidbodyActionsTest, public testing::WithParamInterface<ForceCase> {};

// The pointer to member picks which input receives the amount, so one helper serves force, torque
// and blast position. VelocityChange leaves mass out, so an amount of 1 means a speed of 1.
template <class A>
A* ForceAction(Vector3 amount, Engine::Handle<Vector3Parameter> A::*input)
{
    auto* action = Engine::DataAsset::Create<A>();
    action->*input = Engine::DataAsset::Create<Vector3Parameter>();
    (action->*input)->value = amount;
    action->mode = ForceMode::VelocityChange;
    return action;
}

TEST_P(ForceFamilyTest, AppliesInTheSpaceOfItsRow)
{
    const ForceCase& c = GetParam();
    Rigidbody* body = Body("Turned");
    // The same turn carries local x to the world's negative z, which is why a relative torque of
    // (1, 0, 0) is expected as (0, 0, -1).
    body->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    auto* action = dynamic_cast<RigidbodyAction*>(c.make());
    ASSERT_NE(action, nullptr);
    action->sceneObject = Holding(body->sceneObject());
    action->OnEnter();
    EXPECT_TRUE(action->enabled);
    EXPECT_TRUE(action->IsFinished());
    EXPECT_LT(Vector3::Distance(body->velocity, c.velocity), 1e-4f) << body->velocity.ToString();
    EXPECT_LT(Vector3::Distance(body->angularVelocity, c.angularVelocity), 1e-4f)
        << body->angularVelocity.ToString();
}

INSTANTIATE_TEST_SUITE_P(
    Forces, ForceFamilyTest,
    testing::Values(
        ForceCase{"AddForce", [] { return ForceAction<AddForce>({0, 0, 1}, &AddForce::force); }, {0, 0, 1}, {}},
        ForceCase{"AddRelativeForce",
                  [] { return ForceAction<AddRelativeForce>({0, 0, 1}, &AddRelativeForce::force); }, {1, 0, 0}, {}},
        ForceCase{"AddTorque", [] { return ForceAction<AddTorque>({0, 1, 0}, &AddTorque::torque); }, {}, {0, 1, 0}},
        ForceCase{"AddRelativeTorque",
                  [] { return ForceAction<AddRelativeTorque>({1, 0, 0}, &AddRelativeTorque::torque); }, {},
                  {0, 0, -1}},
        ForceCase{"AddExplosionForce",
                  [] {
                      // 2.5 from the box's near face within a radius of 10: three quarters of the strength.
                      auto* blast = ForceAction<AddExplosionForce>({-3, 0, 0}, &AddExplosionForce::position);
                      // The helper's amount went into the blast's position, so the strength is set
                      // here: 1 × (1 - 2.5 / 10) = 0.75 along positive x, away from the blast.
                      blast->explosionForce = Engine::DataAsset::Create<FloatParameter>();
                      blast->explosionForce->value = 1.0f;
                      blast->radius = Engine::DataAsset::Create<FloatParameter>();
                      blast->radius->value = 10.0f;
                      blast->upwardsModifier = Engine::DataAsset::Create<FloatParameter>();
                      return blast;
                  },
                  {0.75f, 0, 0},
                  {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RigidbodyActionsTest, AForceAtAPositionOffTheCentreAlsoTurnsTheBody)
{
    Rigidbody* body = Body("Lever");
    auto* push = ForceAction<AddForceAtPosition>({0, 0, 1}, &AddForceAtPosition::force);
    // The body sits at the origin, so this world point gives a lever arm of 1 along x. The linear
    // velocity must still come out as 1, as if pushed through the centre.
    push->position = Vector({1, 0, 0});
    push->sceneObject = Holding(body->sceneObject());
    push->OnEnter();
    EXPECT_NEAR(body->velocity.z, 1.0f, 1e-4f);
    EXPECT_LT(body->angularVelocity.y, 0.0f); // (1, 0, 0) × (0, 0, 1) points down
    EXPECT_NEAR(body->angularVelocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(body->angularVelocity.z, 0.0f, 1e-4f);
}

TEST_F(RigidbodyActionsTest, AForceOnceAtEntryActsOverOneStep)
{
    StepPhysicsEveryFrame();
    Rigidbody* body = Body();
    auto* push = On<AddForce>(body->sceneObject());
    push->force = Vector({0, 0, 10});
    Start();
    // Five steps are run to show that the force is not carried on: acting in each of them it would
    // reach 1.0 instead of 0.2.
    Frames(5, kStep);
    EXPECT_NEAR(body->velocity.z, 10.0f * kStep, 1e-4f); // 10 N on 1 kg over one 0.02 s step
}

TEST_F(RigidbodyActionsTest, SetVelocityIsHeldInEveryPhysicsStepAndNotInFrames)
{
    StepPhysicsEveryFrame();
    Rigidbody* held = Body("Held", {0, 0, 0}, true);
    Rigidbody* once = Body("Once", {10, 0, 0}, true);
    auto* hold = On<SetVelocity>(held->sceneObject());
    hold->velocity = Vector({1, 0, 0});
    hold->everyFrame = true;
    auto* set = On<SetVelocity>(once->sceneObject());
    set->velocity = Vector({1, 0, 0});
    Start();
    Frames(10, kStep);
    // Gravity pulls for one step after each hold; the body set once keeps falling faster.
    const float oneStepOfGravity = -9.81f * kStep;
    EXPECT_NEAR(held->velocity.x, 1.0f, 1e-4f);
    EXPECT_NEAR(held->velocity.y, oneStepOfGravity, 1e-3f);
    // One step of gravity is -0.1962, so the bound is -0.981; ten frames of falling go well beyond
    // it, while a held body would stay near one step.
    EXPECT_LT(once->velocity.y, 5.0f * oneStepOfGravity);

    // Without physics steps nothing holds it.
    runtime().time().fixedDeltaTime = 1000.0f;
    // Three frames of 0.02 s come nowhere near a fixed delta of 1000 s. An action repeating per
    // frame would bring x back to 1, and the exact zero shows gravity is not stepped either.
    held->velocity = Vector3::zero;
    Frames(3, kStep);
    EXPECT_EQ(held->velocity, Vector3::zero);
}

// The other setters repeat in every frame: a value changed from outside is set again.
struct SetterCase {
    const char* name;
    // Takes the base fixture because SetterRepeatTest is declared after this struct and needs it
    // as its parameter type; the rows cast back down.
    std::function<StateMachine::Action::StateAction*(RigidbodyActionsTest&, Engine::SceneObject*)> make;
    std::function<void(Rigidbody&)> disturb;
    std::function<bool(const Rigidbody&)> holds;
};

class SetterRepeatTest : public RigidbodyActionsTest, public testing::WithParamInterface<SetterCase> {
public:
    // A is deduced from the member pointer, so the field has to be declared in the action class
    // itself: a pointer to an inherited field would name the base class and create that instead.
    // Public, because the row lambdas call it from outside the fixture.
    template <class A, class P, class V>
    A* Setter(Engine::SceneObject* object, Engine::Handle<P> A::*input, const V& value)
    {
        A* action = On<A>(object);
        action->*input = Constant<P>(value);
        action->everyFrame = true;
        return action;
    }
};

TEST_P(SetterRepeatTest, SetsAgainEveryFrame)
{
    const SetterCase& c = GetParam();
    Rigidbody* body = Body();
    c.make(*this, body->sceneObject());
    Start();
    Step();
    EXPECT_TRUE(c.holds(*body));
    c.disturb(*body);
    // Proves that the disturbance really broke the condition; without it the last check could pass
    // on the value set in the first frame.
    EXPECT_FALSE(c.holds(*body));
    Step();
    EXPECT_TRUE(c.holds(*body));
}

INSTANTIATE_TEST_SUITE_P(
    Setters, SetterRepeatTest,
    testing::Values(
        SetterCase{"SetMass",
                   [](RigidbodyActionsTest& fixture, Engine::SceneObject* o) {
                       // The cast holds because the test body passes itself, and it is a
                       // SetterRepeatTest. In each row the disturbed value must differ from the
                       // set one, here 1 against 3.
                       return static_cast<SetterRepeatTest&>(fixture).Setter(o, &SetMass::mass, 3.0f);
                   },
                   [](Rigidbody& b) { b.mass = 1.0f; }, [](const Rigidbody& b) { return b.mass == 3.0f; }},
        SetterCase{"SetDrag",
                   [](RigidbodyActionsTest& fixture, Engine::SceneObject* o) {
                       return static_cast<SetterRepeatTest&>(fixture).Setter(o, &SetDrag::drag, 0.5f);
                   },
                   [](Rigidbody& b) { b.drag = 0.0f; }, [](const Rigidbody& b) { return b.drag == 0.5f; }},
        SetterCase{"SetAngularDrag",
                   [](RigidbodyActionsTest& fixture, Engine::SceneObject* o) {
                       return static_cast<SetterRepeatTest&>(fixture).Setter(o, &SetAngularDrag::angularDrag, 2.0f);
                   },
                   [](Rigidbody& b) { b.angularDrag = 0.0f; },
                   [](const Rigidbody& b) { return b.angularDrag == 2.0f; }},
        SetterCase{"UseGravity",
                   [](RigidbodyActionsTest& fixture, Engine::SceneObject* o) {
                       return static_cast<SetterRepeatTest&>(fixture).Setter(o, &UseGravity::useGravity, true);
                   },
                   [](Rigidbody& b) { b.useGravity = false; }, [](const Rigidbody& b) { return b.useGravity; }},
        SetterCase{"SetKinematic",
                   [](RigidbodyActionsTest& fixture, Engine::SceneObject* o) {
                       return static_cast<SetterRepeatTest&>(fixture).Setter(o, &SetKinematic::value, true);
                   },
                   [](Rigidbody& b) { b.isKinematic = false; }, [](const Rigidbody& b) { return b.isKinematic; }}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(RigidbodyActionsTest, ReadingsOfTheBody)
{
    Rigidbody* body = Body("Box", {0, 0, 0});
    // The body has no linear velocity, so a point's velocity is the spin alone: (0, 1, 0) × (1, 0,
    // 0) = (0, 0, -1).
    body->angularVelocity = {0, 1, 0};
    auto* closest = On<GetClosestPointOnBounds>(body->sceneObject());
    // On a unit box around the origin x is clamped from 5 to 0.5, while 0.25 already lies inside
    // and is kept.
    closest->position = Vector({5, 0.25f, 0});
    Param<Vector3Parameter>("Closest", Vector3::zero);
    closest->store = Ref<Vector3Parameter>("Closest");
    auto* spin = On<GetPointVelocity>(body->sceneObject());
    spin->worldPoint = Vector({1, 0, 0});
    Param<Vector3Parameter>("Spin", Vector3::zero);
    spin->store = Ref<Vector3Parameter>("Spin");
    Start();
    Step();
    EXPECT_EQ(Running<Vector3Parameter>("Closest")->Value(), Vector3(0.5f, 0.25f, 0));
    EXPECT_EQ(Running<Vector3Parameter>("Spin")->Value(), Vector3(0, 0, -1)); // ω × r for a turn about y
}

TEST_F(RigidbodyActionsTest, SleepAndWakeUpStayUnfinished)
{
    Rigidbody* sleeper = Body("Sleeper");
    Rigidbody* waker = Body("Waker", {5, 0, 0});
    On<Sleep>(sleeper->sceneObject());
    On<WakeUp>(waker->sceneObject());
    Start();
    Step();
    EXPECT_TRUE(sleeper->sleepRequested());
    EXPECT_TRUE(waker->wakeRequested());
    EXPECT_FALSE(RunningAction<Sleep>()->IsFinished());
    EXPECT_FALSE(RunningAction<WakeUp>()->IsFinished());
}

struct MissingCase {
    const char* name;
    bool withObject;
    const char* warning;
};

class MissingBodyTest : public RigidbodyActionsTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingBodyTest, WarnsOnceAndStaysOffForTheCopy)
{
    const MissingCase& c = GetParam();
    StepPhysicsEveryFrame();
    Engine::SceneObject* plain = Object("Plain");
    auto* push = On<AddForce>(c.withObject ? plain : nullptr);
    push->force = Vector({0, 0, 1});
    push->mode = ForceMode::VelocityChange;
    push->everyFrame = true;
    Start();
    // Several physics steps give a repeating action several chances to warn, so a count of 1 shows
    // it stopped trying.
    Frames(5, kStep);
    EXPECT_EQ(CountOf(c.warning), 1);
    EXPECT_TRUE(log_.Contains(LogType::Warning, c.warning));
    EXPECT_FALSE(RunningAction<AddForce>()->enabled);

    // A body added later is not looked for again in this copy.
    auto* late = plain->AddComponent<Rigidbody>();
    // With gravity off, velocity could only come from the push. This part bites in the NoBody row;
    // in the other the object was never the action's target.
    late->useGravity = false;
    Frames(3, kStep);
    EXPECT_EQ(late->velocity, Vector3::zero);
    EXPECT_EQ(CountOf(c.warning), 1);
}

// CountOf compares the full text, so the spelling of the messages, paramter included, has to match
// letter for letter.
INSTANTIATE_TEST_SUITE_P(
    Warnings, MissingBodyTest,
    testing::Values(
        MissingCase{"NoObject", false,
                    "SceneObject paramter in action StateMachine.Action.URigidbody.AddForce is null. If you assigned "
                    "the parameter in the same state, create a new state, transition to it and execute this action. "
                    "Action disabled!"},
        MissingCase{"NoBody", true,
                    "Missing Component! StateMachine.Action.URigidbody.AddForce requires the Rigidbody component on "
                    "the SceneObject. Action disabled! If you added the component in the same state, create a new "
                    "state to run this action."}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// --- Launch velocity ----------------------------------------------------------------------

class TrajectoryTest : public RigidbodyActionsTest {
protected:
    // Builds the action outside the machine, so the tests call OnEnter themselves. The store is a
    // constant parameter that they read back directly.
    GetTrajectoryVelocity* Aim(const Vector3& from, const Vector3& to, float time, float multiplier)
    {
        auto* aim = Make<GetTrajectoryVelocity>();
        aim->start = Vector(from);
        aim->target = Vector(to);
        aim->time = Constant<FloatParameter>(time);
        aim->multiplier = Constant<FloatParameter>(multiplier);
        aim->store = Vector(Vector3::zero);
        return aim;
    }
};

TEST_F(TrajectoryTest, StoresTheLaunchVelocityAndABodyLaunchedWithItReachesTheTarget)
{
    // The literals below contain 9.81, so the test stops here if another gravity is set: 10 / 1
    // gives x, and 0 / 1 + 0.5 × 9.81 × 1 gives 4.905 for y.
    ASSERT_EQ(Engine::Physics::gravity(), Vector3(0, -9.81f, 0));
    GetTrajectoryVelocity* aim = Aim({0, 0, 0}, {10, 0, 0}, 1.0f, 0.0f);
    aim->OnEnter();
    const Vector3 launch = aim->store->Value();
    EXPECT_NEAR(launch.x, 10.0f, 1e-5f);
    EXPECT_NEAR(launch.y, 4.905f, 1e-5f);
    EXPECT_NEAR(launch.z, 0.0f, 1e-5f);
    EXPECT_EQ(aim->target->Value(), Vector3(10, 0, 0));
    EXPECT_TRUE(aim->IsFinished());

    // One second of 0.02 s steps under the world's gravity, without drag.
    StepPhysicsEveryFrame();
    Rigidbody* body = Body("Ball");
    PhysicsFrame(); // the body is in the world
    // Gravity and launch velocity start together after the entry frame; gravity switched on
    // earlier would cost the flight one extra step of fall.
    body->useGravity = true;
    body->velocity = launch;
    // Fifty steps of 0.02 s make the one second aimed for. A first-order integrator is then off by
    // about 0.5 × 9.81 × 0.02 = 0.098 in height, inside the 0.15 allowed.
    Frames(50, kStep);
    const Vector3 landed = body->position();
    EXPECT_NEAR(landed.x, 10.0f, 1e-3f);
    EXPECT_NEAR(landed.y, 0.0f, 0.15f); // the integrator's error of one step's fall
    EXPECT_NEAR(landed.z, 0.0f, 1e-4f);
}

TEST_F(TrajectoryTest, RisesToAHigherTargetAndKeepsTheHeadingOverTheGround)
{
    // The offset is (3, 2, 4): level 5, up 2. The climb adds 2 / 2 to the upward speed and gravity
    // 0.5 × 9.81 × 2, 10.81 together.
    GetTrajectoryVelocity* aim = Aim({1, 0, 1}, {4, 2, 5}, 2.0f, 0.0f);
    aim->OnEnter();
    const Vector3 launch = aim->store->Value();
    EXPECT_NEAR(launch.x, 3.0f / 2.0f, 1e-5f); // level distance 5 over 2 s along (0.6, 0, 0.8)
    EXPECT_NEAR(launch.z, 4.0f / 2.0f, 1e-5f);
    EXPECT_NEAR(launch.y, 2.0f / 2.0f + 0.5f * 9.81f * 2.0f, 1e-4f);
}

// The target moves `multiplier` further from the start at every entry: a target kept in a
// lasting parameter drifts.
TEST_F(TrajectoryTest, TheTargetDriftsFurtherAtEveryEntry)
{
    GetTrajectoryVelocity* aim = Aim({0, 0, 0}, {10, 0, 0}, 1.0f, 1.0f);
    aim->OnEnter();
    EXPECT_EQ(aim->target->Value(), Vector3(11, 0, 0));
    EXPECT_NEAR(aim->store->Value().x, 11.0f, 1e-5f);
    aim->OnExit();
    // Neither the exit nor the reset puts the target back, so the next entry starts from 11.
    aim->Reset();
    aim->OnEnter();
    EXPECT_EQ(aim->target->Value(), Vector3(12, 0, 0));
    EXPECT_NEAR(aim->store->Value().x, 12.0f, 1e-5f);
}

TEST_F(TrajectoryTest, TheMovedTargetIsWrittenThroughToTheMachineParameter)
{
    // The target lies 4 along z and moves by 2 to 6; entering again in each of the three frames
    // would have taken it to 10.
    Param<Vector3Parameter>("Target", Vector3(0, 0, 4));
    auto* aim = Append<GetTrajectoryVelocity>();
    aim->start = Vector(Vector3::zero);
    aim->target = Ref<Vector3Parameter>("Target");
    aim->time = Constant<FloatParameter>(1.0f);
    aim->multiplier = Constant<FloatParameter>(2.0f);
    aim->store = Ref<Vector3Parameter>("Launch");
    Param<Vector3Parameter>("Launch", Vector3::zero);
    aim->everyFrame = true;
    Start();
    Frames(3);
    // Entered once: its update does nothing, though it stays unfinished.
    EXPECT_EQ(Running<Vector3Parameter>("Target")->Value(), Vector3(0, 0, 6));
    EXPECT_FALSE(RunningAction<GetTrajectoryVelocity>()->IsFinished());
}

TEST_F(TrajectoryTest, TimeZeroStoresNonFiniteComponentsThatTheBodyRefuses)
{
    GetTrajectoryVelocity* aim = Aim({0, 0, 0}, {10, 0, 0}, 0.0f, 0.0f);
    aim->OnEnter();
    const Vector3 launch = aim->store->Value();
    // 10 / 0 is infinite in IEEE arithmetic. The other components come from 0 / 0 or infinity
    // times 0, which are NaN, so they are checked just for not being finite.
    EXPECT_TRUE(std::isinf(launch.x));
    EXPECT_FALSE(std::isfinite(launch.y));
    EXPECT_FALSE(std::isfinite(launch.z));

    StepPhysicsEveryFrame();
    Rigidbody* body = Body("Ball");
    PhysicsFrame();
    log_.Clear();
    auto* set = Make<SetVelocity>();
    set->sceneObject = Holding(body->sceneObject());
    set->velocity = Vector(launch);
    set->OnEnter();
    auto* push = Make<AddForce>();
    push->sceneObject = Holding(body->sceneObject());
    push->force = Vector(launch);
    push->OnEnter();
    PhysicsFrame();
    EXPECT_GE(log_.Count(LogType::Warning), 2); // the force at the call, the velocity in the step
    // NaN equals nothing, itself included, so exact equality also shows that no bad component
    // reached the body.
    EXPECT_EQ(body->velocity, Vector3::zero);
    EXPECT_EQ(body->position(), Vector3::zero);
}

} // namespace
