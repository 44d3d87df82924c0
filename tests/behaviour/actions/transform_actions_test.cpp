/*
 * Runs transform actions inside a small state graph on a cat object and checks where the cat ends
 * up and what the actions store. A test appends actions through OnCat, sets their inputs, calls
 * Start and then advances with Step or Frames. The runner executes a copy of the graph, so results
 * are read through RunningAction or Copied, not from the pointers used for setup. Some actions
 * already work in the entry step and others only from the following one, and the expected numbers
 * depend on that.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/transform_actions.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;

class TransformActionsTest : public SceneObjectActionTest {
protected:
    template <class A>
    A* OnCat()
    {
        auto* action = Append<A>();
        action->sceneObject = Owner();
        return action;
    }
    static Vector3Parameter* Vector(float x, float y, float z) { return Constant<Vector3Parameter>(Engine::Vector3(x, y, z)); }
    static float Yaw(const Engine::SceneObject* object) { return object->transform()->eulerAngles().y; }
};

TEST_F(TransformActionsTest, RotateTurnsPerSecondOfFrameTimeFromTheStepAfterEntry)
{
    auto* rotate = OnCat<Rotate>();
    rotate->eulerAngles = Vector(0, 90, 0);
    rotate->deltaTime = Constant<BoolParameter>(true);
    Start();
    // This step only enters the state, so the yaw is still 0. The next 30 frames of 1/60 s turn
    // the cat by 90 * 0.5 = 45 degrees, and 30 more complete the 90.
    Step();
    EXPECT_NEAR(Yaw(Cat()), 0.0f, 1e-4f);
    Frames(30);
    EXPECT_NEAR(Yaw(Cat()), 45.0f, 1e-2f);
    Frames(30);
    EXPECT_NEAR(Yaw(Cat()), 90.0f, 1e-2f);
}

TEST_F(TransformActionsTest, TranslateWithoutDeltaTimeMovesTheWholeTranslationEachFrame)
{
    auto* translate = OnCat<Translate>();
    translate->translation = Vector(1, 0, 0.5f);
    translate->deltaTime = Constant<BoolParameter>(false);
    Start();
    Step();
    EXPECT_EQ(Cat()->transform()->position(), Engine::Vector3::zero);
    // The vector is added whole, not scaled by frame time: three frames of (1, 0, 0.5) give (3, 0,
    // 1.5).
    Frames(3);
    EXPECT_EQ(Cat()->transform()->position(), Engine::Vector3(3, 0, 1.5f));
}

TEST_F(TransformActionsTest, SetPositionWithSmoothTwoCoversAThirtiethOfTheWayEachFrameAtSixtyFrames)
{
    auto* set = OnCat<SetPosition>();
    set->position = Vector(30, 0, 0);
    set->smooth = Constant<FloatParameter>(2.0f);
    set->everyFrame = true;
    Start();
    float remaining = 30.0f;
    // Here the entry step already moves the cat. The blend is smooth times frame time, 2/60 = 1/30
    // of what is left, so the gap of 30 shrinks to 29 and then to about 28.03.
    for (int frame = 0; frame < 4; ++frame) {
        Step();
        remaining *= 29.0f / 30.0f;
        EXPECT_NEAR(30.0f - Cat()->transform()->position().x, remaining, 1e-3f) << frame;
    }
}

// Zero smoothing means a jump to the value, not a blend by a factor of zero, which would leave the
// cat where it was.
TEST_F(TransformActionsTest, ASmoothOfZeroSetsPositionAndRotationOnEntry)
{
    auto* position = OnCat<SetPosition>();
    position->position = Vector(1, 2, 3);
    position->smooth = Constant<FloatParameter>(0.0f);
    auto* angles = OnCat<SetEulerAngles>();
    angles->eulerAngles = Vector(0, 30, 0);
    angles->smooth = Constant<FloatParameter>(0.0f);
    Start();
    Step();
    EXPECT_EQ(Cat()->transform()->position(), Engine::Vector3(1, 2, 3));
    EXPECT_NEAR(Yaw(Cat()), 30.0f, 1e-3f);
    EXPECT_TRUE(RunningAction<SetEulerAngles>()->finished);
}

TEST_F(TransformActionsTest, ShakeWithIntensityOneAndDecayAQuarterShakesForFourFrames)
{
    // A fixed seed makes the random offsets the same on every run, so the comparisons of
    // neighbouring positions below cannot pass or fail by chance.
    Engine::Random::InitState(7);
    auto* shake = OnCat<Shake>();
    shake->intensity = Constant<FloatParameter>(1.0f);
    shake->decay = Constant<FloatParameter>(0.25f);
    Start();
    Step();
    std::vector<Engine::Vector3> positions{Cat()->transform()->position()};
    for (int frame = 0; frame < 6; ++frame) {
        Step();
        positions.push_back(Cat()->transform()->position());
        // The squared length must stay 1, or the shaken rotation would no longer be a pure
        // rotation.
        const Engine::Quaternion rotation = Cat()->transform()->rotation();
        EXPECT_NEAR(Engine::Quaternion::Dot(rotation, rotation), 1.0f, 1e-5f) << frame;
    }
    EXPECT_EQ(positions[0], Engine::Vector3::zero); // the entry only keeps the origin
    // An intensity of 1 losing 0.25 a frame is used up after four frames. The cat then keeps its
    // last position, so entries 5 and 6 equal entry 4.
    for (int frame = 1; frame <= 4; ++frame)
        EXPECT_NE(positions[frame], positions[frame - 1]) << frame;
    EXPECT_EQ(positions[5], positions[4]);
    EXPECT_EQ(positions[6], positions[4]);
    // Running out of intensity ends the movement but does not finish the action.
    EXPECT_FALSE(RunningAction<Shake>()->finished);
}

TEST_F(TransformActionsTest, DirectionsAndAnglesToATarget)
{
    // With the cat at the origin this is a 3-4-5 triangle, so the direction keeps its full length
    // of 5 and is not normalized.
    Engine::SceneObject* target = Object("Bowl", {3, 0, 4});
    auto* direction = OnCat<GetDirection>();
    direction->target = Holding(target);
    auto* velocity = OnCat<EngineTransform::GetAngularVelocity>();
    velocity->target = Holding(target);
    velocity->responseTime = Constant<FloatParameter>(2.0f);
    OnCat<GetPosition>();
    Start();
    Cat()->transform()->SetPosition({0, 0, 0});
    Step();
    EXPECT_EQ(RunningAction<GetDirection>()->direction->value, Engine::Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(RunningAction<GetDirection>()->magnitude->value, 5.0f);
    EXPECT_FLOAT_EQ(RunningAction<GetDirection>()->z->value, 4.0f);
    // From forward (0, 0, 1) to (3, 0, 4) about up: atan(3/4) radians, halved.
    EXPECT_NEAR(RunningAction<EngineTransform::GetAngularVelocity>()->store->value, std::atan(0.75f) / 2.0f, 1e-4f);
    EXPECT_EQ(RunningAction<GetPosition>()->x->value, 0.0f);
}

TEST_F(TransformActionsTest, ATargetGoneWhenTheWorkRunsEndsTheStep)
{
    Engine::SceneObject* target = Object("Bowl", {3, 0, 4});
    auto* direction = OnCat<GetDirection>();
    direction->target = Holding(target);
    direction->everyFrame = true;
    // This action sits behind GetDirection in the same state and writes to the journal when it
    // runs. An empty journal after the target is destroyed shows that the step ended before
    // reaching it.
    AddAction(idle, "after");
    Start();
    Step();
    Engine::Object::DestroyImmediate(target);
    Journal().clear();
    Step();
    EXPECT_TRUE(Journal().empty());
    EXPECT_TRUE(log_.Contains("StateMachine.Action.GetDirection: the target is null"));
}

TEST_F(TransformActionsTest, LookAtInYTurnsOnlyAboutTheVertical)
{
    Engine::SceneObject* target = Object("Bird", {0, 10, 5});
    auto* look = OnCat<LookAt>();
    look->target = Holding(target);
    look->worldUp = Vector(0, 1, 0);
    look->inY = Constant<BoolParameter>(true);
    Start();
    // The bird is at (-5, 10, 0) as seen from here. With the height dropped, only (-5, 0, 0)
    // remains, so the cat must face (-1, 0, 0) without tilting up.
    Cat()->transform()->SetPosition({5, 0, 5});
    Step();
    const Engine::Vector3 forward = Cat()->transform()->forward();
    EXPECT_NEAR(forward.x, -1.0f, 1e-4f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-4f);
}

TEST_F(TransformActionsTest, TurnsTowardATargetInThePlaneAndSmoothly)
{
    Engine::SceneObject* target = Object("Mouse", {0, 2, 0});
    auto* flat = OnCat<LookAt2D>();
    flat->target = Holding(target);
    OnCat<LookAt2D>()->SetName("without target");
    Start();
    Step();
    // The mouse is straight up the y axis from the cat, which is a turn of 90 degrees about z.
    EXPECT_NEAR(Cat()->transform()->eulerAngles().z, 90.0f, 1e-3f);
    EXPECT_TRUE(RunningAction<LookAt2D>()->enabled);
    EXPECT_FALSE(Copied<LookAt2D>(runner, "without target")->enabled);
    EXPECT_EQ(log_.Count(Engine::LogType::Warning), 0); // a missing target switches it off without a word

    // The second half sets up a new scene within the same test. The first runner is switched off
    // beforehand so that its LookAt2D does not go on working alongside.
    runner->SetEnabled(false);
    SetUp();
    Engine::SceneObject* bowl = Object("Bowl", {10, 0, 0});
    auto* smooth = OnCat<SmoothLookAt>();
    smooth->target = Holding(bowl);
    smooth->speed = Constant<FloatParameter>(30.0f); // a half-way blend at 60 frames a second
    Start();
    Step();
    EXPECT_NEAR(Yaw(Cat()), 0.0f, 1e-3f); // the entry only keeps the rotation
    Step();
    EXPECT_NEAR(Yaw(Cat()), 45.0f, 1e-2f);
    // The blend halves the remaining angle each frame, so after the 45 degrees left here, 20 more
    // frames leave well under a thousandth of a degree.
    Frames(20);
    EXPECT_NEAR(Yaw(Cat()), 90.0f, 1e-2f);
    EXPECT_FALSE(RunningAction<SmoothLookAt>()->finished);
}

} // namespace
