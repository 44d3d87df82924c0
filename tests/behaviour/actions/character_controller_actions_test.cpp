/*
 * Runs the Move and SimpleMove actions frame by frame on a CharacterController and compares the
 * height, position and velocity that result. The helpers build the scene: Mover and Floor place
 * the colliders, Settle brings the controller to rest, Drive creates and enters a Move, and Frame
 * advances time before it updates the action. The grounded flag left by the controller's last move
 * decides how the next frame treats gravity, so the order of settling, entering and stepping
 * matters in the ground tests.
 */
#include "scene_object_fixture.h"

#include "behaviour/actions/character_controller_actions.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/bool_parameter.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Action;
using StateMachine::BoolParameter;
using StateMachine::FloatParameter;
using StateMachine::Vector3Parameter;

// A fixed step keeps the expected numbers exact: a speed of 3 per second moves 0.05 in one frame.
constexpr float kDt = 1.0f / 60.0f;

class CharacterControllerActionsTest : public SceneObjectActionTest {
protected:
    // A 2 m capsule whose bottom is at the object's position.
    Engine::CharacterController* Mover(const Engine::Vector3& position)
    {
        // The centre sits one unit above the object, half the capsule's height, so position().y
        // reads directly as the height of the feet.
        auto* controller = Object("Mover", position)->AddComponent<Engine::CharacterController>();
        controller->center = {0, 1, 0};
        return controller;
    }
    // A floor whose top is at y 0.
    Engine::BoxCollider* Floor()
    {
        // The box is 1 high and centred at -0.5, so it spans y -1 to 0. It reaches 20 units from
        // the origin on x and z, far more than the walking test covers.
        auto* box = Object("Floor", {0, -0.5f, 0})->AddComponent<Engine::BoxCollider>();
        box->size = {40, 1, 40};
        return box;
    }
    // Lowers the controller until it rests on the floor and has its grounded flag set. A failed
    // ASSERT returns from this helper alone; the calling test still goes on.
    static void Settle(Engine::CharacterController& controller)
    {
        // Twenty moves of 0.1 allow 2 units of fall, enough for the 0.5 that the tests start above
        // the floor.
        for (int i = 0; i < 20; ++i)
            controller.Move({0, -0.1f, 0});
        ASSERT_TRUE(controller.isGrounded());
    }
    // Creates a Move, fills its parameters and enters it. The jump parameter comes in as a pointer
    // so that the test can change it between frames and see what the action writes back.
    Move* Drive(Engine::CharacterController* controller, Engine::Vector3 direction, float speed, bool useGravity,
                BoolParameter* jump, float jumpSpeed)
    {
        auto* move = Make<Move>();
        move->sceneObject = Holding(controller->sceneObject());
        move->direction = Constant<Vector3Parameter>(direction);
        move->speed = Constant<FloatParameter>(speed);
        move->useGravity = Constant<BoolParameter>(useGravity);
        move->jump = jump;
        move->jumpSpeed = Constant<FloatParameter>(jumpSpeed);
        move->OnEnter();
        // EXPECT is needed here because gtest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(move->enabled);
        return move;
    }
    // One frame of the action.
    void Frame(StateAction& action)
    {
        // Time has to advance first, so that the update works with a frame of kDt, which the
        // expected distances assume.
        Step(kDt);
        action.OnUpdate();
    }
    Engine::LogMessage Last() const
    {
        // An empty log gives a default message, since back() on an empty vector is undefined.
        const std::vector<Engine::LogMessage> messages = log_.Messages();
        return messages.empty() ? Engine::LogMessage{} : messages.back();
    }
    static float Height(const Engine::CharacterController& controller)
    {
        return controller.transform()->position().y;
    }
};

TEST_F(CharacterControllerActionsTest, TheEntryWarnsOfAMissingObjectOrController)
{
    using Factory = std::function<StateAction*(Engine::Object*)>;
    // Each factory sets sceneObject on the concrete class and hands back the common base, so one
    // loop can cover both actions.
    const Factory factories[] = {
        [](Engine::Object* o) {
            auto* a = Make<Move>();
            a->sceneObject = Holding(o);
            return a;
        },
        [](Engine::Object* o) {
            auto* a = Make<SimpleMove>();
            a->sceneObject = Holding(o);
            return a;
        },
    };
    Engine::SceneObject* plain = Object("Plain");
    for (const Factory& make : factories) {
        // The parameter itself exists here and holds null, which is the case the first warning
        // describes.
        StateAction* missingObject = make(nullptr);
        const std::string type = ActionTypeName(*missingObject);
        missingObject->OnEnter();
        EXPECT_FALSE(missingObject->enabled) << type;
        // The whole text is compared, including "paramter" as the action spells it, so correcting
        // the message means changing this expectation too.
        EXPECT_EQ(Last().message, "SceneObject paramter in action " + type +
                                      " is null. If you assigned the parameter in the same state, create a new "
                                      "state, transition to it and execute this action. Action disabled!");

        // Now the object is there but has no controller, so the entry gets past the null check and
        // stops at the component check.
        StateAction* missingController = make(plain);
        missingController->OnEnter();
        EXPECT_FALSE(missingController->enabled) << type;
        EXPECT_EQ(Last().message, "Missing Component! " + type +
                                      " requires the CharacterController component on the SceneObject. Action "
                                      "disabled!");
        EXPECT_EQ(Last().type, Engine::LogType::Warning);
    }
}

TEST_F(CharacterControllerActionsTest, AControllerGoneAfterEntryFinishesTheAction)
{
    // The two actions report a lost controller with different texts and different log levels, so
    // each row carries both.
    struct Case {
        std::function<StateAction*(Engine::Object*)> make;
        std::string message;
        Engine::LogType type;
    };
    const Case cases[] = {
        {[](Engine::Object* o) {
             auto* a = Make<Move>();
             a->sceneObject = Holding(o);
             return a;
         },
         "Move requires a CharacterController on the game object.", Engine::LogType::Warning},
        {[](Engine::Object* o) {
             auto* a = Make<SimpleMove>();
             a->sceneObject = Holding(o);
             return a;
         },
         "Simple Move requires a CharacterController on the game object.", Engine::LogType::Log},
    };
    for (const Case& c : cases) {
        Engine::CharacterController* controller = Mover({0, 0, 0});
        StateAction* action = c.make(controller->sceneObject());
        action->OnEnter();
        ASSERT_TRUE(action->enabled);
        // Entry has already succeeded, so the loss can be noticed no earlier than the update. The
        // pointer is dead after this line and must not be used again.
        Engine::Object::DestroyImmediate(controller);
        Frame(*action);
        EXPECT_TRUE(action->IsFinished()) << c.message;
        EXPECT_EQ(Last().message, c.message);
        EXPECT_EQ(Last().type, c.type);
    }
}

TEST_F(CharacterControllerActionsTest, MoveOnTheGroundPressesDownAtPointNinePerSecond)
{
    Engine::BoxCollider* floor = Floor();
    Engine::CharacterController* controller = Mover({0, 0.5f, 0});
    Settle(*controller);
    // With zero direction, zero speed and no jump, the vertical movement comes from the action's
    // own downward press alone.
    Move* move = Drive(controller, Engine::Vector3::zero, 0.0f, true, Constant<BoolParameter>(false), 0.0f);

    // On the floor the press keeps the controller grounded where it stands.
    const float rest = Height(*controller);
    for (int i = 0; i < 30; ++i) {
        Frame(*move);
        ASSERT_TRUE(controller->isGrounded()) << "frame " << i;
    }
    EXPECT_NEAR(Height(*controller), rest, 1e-4f);

    // With the floor taken away the controller still counts as grounded from its last move:
    // that frame it sinks by the press alone, without gravity.
    floor->SetEnabled(false);
    // One frame of the press is 0.9 / 60 = 0.015 units. The tolerance of 1e-5 is far below that,
    // so an extra share of gravity would show.
    const float before = Height(*controller);
    Frame(*move);
    EXPECT_NEAR(Height(*controller), before - 0.9f * kDt, 1e-5f);
    EXPECT_NEAR(controller->velocity().y, -0.9f, 1e-3f);
}

TEST_F(CharacterControllerActionsTest, AJumpIsClearedAndLastsOneFrame)
{
    Floor();
    Engine::CharacterController* controller = Mover({0, 0.5f, 0});
    Settle(*controller);
    auto* jump = Constant<BoolParameter>(true);
    const float jumpSpeed = 12.0f;
    Move* move = Drive(controller, Engine::Vector3::zero, 0.0f, true, jump, jumpSpeed);

    Frame(*move);
    EXPECT_FALSE(jump->value) << "the jump is written back false";
    // The press still applies in the frame of the jump: 12 - 0.9 leaves 11.1 upward.
    EXPECT_NEAR(controller->velocity().y, jumpSpeed - 0.9f, 1e-3f);
    // The next frame tests movement in the air, which would mean nothing if the controller were
    // still grounded.
    ASSERT_FALSE(controller->isGrounded());

    // In the air the upward speed carries on under gravity; the jump speed is not added again.
    const float rising = controller->velocity().y;
    Frame(*move);
    EXPECT_NEAR(controller->velocity().y, rising + Engine::Physics::gravity().y * kDt, 1e-3f);
}

TEST_F(CharacterControllerActionsTest, MoveJumpsInMidAir)
{
    Engine::CharacterController* controller = Mover({0, 20, 0});
    auto* jump = Constant<BoolParameter>(false);
    const float jumpSpeed = 5.0f;
    Move* move = Drive(controller, Engine::Vector3::zero, 0.0f, true, jump, jumpSpeed);
    // This is the change of velocity in one frame, not the acceleration itself.
    const float g = Engine::Physics::gravity().y * kDt;

    Frame(*move);
    ASSERT_FALSE(controller->isGrounded());
    // Starting from rest without ground, the first frame has gravity's share alone; the 0.9 press
    // does not apply in the air.
    EXPECT_NEAR(controller->velocity().y, g, 1e-3f);

    // No ground is needed for a jump: it adds its speed to the fall.
    jump->value = true;
    // Taken before the frame because the expected value builds on it: the old fall, one more share
    // of gravity and 5 upward.
    const float falling = controller->velocity().y;
    Frame(*move);
    EXPECT_FALSE(jump->value);
    EXPECT_NEAR(controller->velocity().y, falling + g + jumpSpeed, 1e-3f);
}

TEST_F(CharacterControllerActionsTest, SelfDirectionsFollowTheControllerAndNoGravityLeavesTheJumpAlone)
{
    Engine::CharacterController* controller = Mover({0, 20, 0});
    controller->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    auto* jump = Constant<BoolParameter>(true);
    Move* move = Drive(controller, {0, 0, 1}, 3.0f, false, jump, 10.0f);
    // Drive has already entered the action, so the space must be read during the update for this
    // to count.
    move->space = Engine::Space::Self;

    Frame(*move);
    const Engine::Vector3 at = controller->transform()->position();
    EXPECT_NEAR(at.x, 3.0f * kDt, 1e-4f) << "forward of a controller turned 90 degrees is world +x";
    // The height stays at 20, which shows that neither gravity nor the requested jump of 10 took
    // part.
    EXPECT_NEAR(at.y, 20.0f, 1e-5f);
    EXPECT_NEAR(at.z, 0.0f, 1e-4f);
    EXPECT_TRUE(jump->value) << "without gravity the jump is not looked at";
}

TEST_F(CharacterControllerActionsTest, SimpleMoveWalksInTheControllersOwnAxesOnTheFloor)
{
    Floor();
    Engine::CharacterController* controller = Mover({0, 0.5f, 0});
    Settle(*controller);
    // Turned after settling, so that local forward becomes world +x, the axis checked at the end.
    controller->transform()->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    auto* walk = Make<SimpleMove>();
    walk->sceneObject = Holding(controller->sceneObject());
    walk->direction = Constant<Vector3Parameter>(Engine::Vector3{0, 0, 1});
    walk->space = Engine::Space::Self;
    walk->speed = Constant<FloatParameter>(2.0f);
    walk->OnEnter();
    ASSERT_TRUE(walk->enabled);

    // Thirty frames are half a second, so a speed of 2 should cover 1 unit along x.
    const int frames = 30;
    for (int i = 0; i < frames; ++i)
        Frame(*walk);
    const Engine::Vector3 at = controller->transform()->position();
    EXPECT_NEAR(at.x, 2.0f * kDt * frames, 1e-3f);
    EXPECT_NEAR(at.z, 0.0f, 1e-3f);
    EXPECT_TRUE(controller->isGrounded());
    // The action keeps walking for as long as its state runs; it does not finish by itself.
    EXPECT_FALSE(walk->IsFinished());
}

} // namespace
