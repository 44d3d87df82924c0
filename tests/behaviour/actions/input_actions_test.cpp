/*
 * Feeds made-up input frames to the engine and checks what the input actions write into their
 * store parameters. A frame is queued with Input::Enqueue and becomes the current input at the
 * next Step, so each check needs that order: queue, step, then run or read the action. The first
 * test lets the state machine run its actions, while the others call OnEnter and OnUpdate by hand
 * to tell apart what each of the two does. The pointer tests add a camera and a box to be hit.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/input_actions.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/rendering/camera.h"
#include "engine/rendering/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using Engine::InputFrame;
using Engine::KeyCode;

// Describes what is down during a frame, not what changed. Presses and releases arise from the
// difference to the frame before, so a key is released by leaving it out of the next frame. The
// left button is entry 0, the index the mouse actions below ask for.
InputFrame Held(std::vector<KeyCode> keys, bool left = false)
{
    InputFrame frame;
    frame.keys = std::move(keys);
    frame.mouseButtons = {left, false, false};
    return frame;
}

class InputActionsTest : public SceneObjectActionTest {};

// The input phase comes before the runner's step, so each frame's store shows that frame.
TEST_F(InputActionsTest, EdgesAreTrueInTheirFrameOnlyAndHeldInputsEveryFrame)
{
    auto* down = Append<GetButtonDown>();
    down->buttonName = Constant<StringParameter>(std::string("Cancel"));
    down->store = Ref<BoolParameter>("Down");
    auto* held = Append<GetButton>();
    held->buttonName = Constant<StringParameter>(std::string("Cancel"));
    held->store = Ref<BoolParameter>("Held");
    auto* up = Append<GetKeyUp>();
    up->keyName = Constant<StringParameter>(std::string("escape"));
    up->store = Ref<BoolParameter>("Up");
    auto* axis = Append<GetAxisRaw>();
    axis->axisName = Constant<StringParameter>(std::string("Horizontal"));
    axis->store = Ref<FloatParameter>("Axis");
    auto* mouse = Append<GetMouseButtonDown>();
    mouse->button = Constant<IntParameter>(0);
    mouse->store = Ref<BoolParameter>("Mouse");
    // The actions above refer to these parameters by name, so the names must match, and all of
    // them are added before Start.
    for (const char* flag : {"Down", "Held", "Up", "Mouse"})
        Param<BoolParameter>(flag, false);
    Param<FloatParameter>("Axis", 0.0f);
    Start();
    // One step without input enters the state, so the keys of the first row count as newly
    // pressed.
    Step();

    // One row of the table: the input of a frame and what each store must hold after it.
    struct Frame {
        InputFrame input;
        bool down, held, up;
        float axis;
        bool mouse;
    };
    // Escape serves as "Cancel" and the arrows as "Horizontal". Row 1 presses Escape, the right
    // arrow and the mouse button, so both edges are true and the axis is 1. Row 2 holds the same
    // input, so the edges drop while "Held" stays. Row 3 lets Escape go, which gives "Up", and the
    // left arrow turns the axis to -1. Row 4 shows that "Up" also lasts one frame.
    const Frame frames[] = {
        {Held({KeyCode::Escape, KeyCode::RightArrow}, true), true, true, false, 1.0f, true},
        {Held({KeyCode::Escape, KeyCode::RightArrow}, true), false, true, false, 1.0f, false},
        {Held({KeyCode::LeftArrow}), false, false, true, -1.0f, false},
        {Held({}), false, false, false, 0.0f, false},
    };
    int index = 0;
    for (const Frame& frame : frames) {
        SCOPED_TRACE("frame " + std::to_string(index++));
        Engine::Input::Enqueue(frame.input);
        Step();
        EXPECT_EQ(Running<BoolParameter>("Down")->Value(), frame.down);
        EXPECT_EQ(Running<BoolParameter>("Held")->Value(), frame.held);
        EXPECT_EQ(Running<BoolParameter>("Up")->Value(), frame.up);
        EXPECT_EQ(Running<FloatParameter>("Axis")->Value(), frame.axis);
        EXPECT_EQ(Running<BoolParameter>("Mouse")->Value(), frame.mouse);
    }
    // Neither action finishes after seeing its edge; they go on reading in later frames.
    EXPECT_FALSE(RunningAction<GetButtonDown>()->finished);
    EXPECT_FALSE(RunningAction<GetMouseButtonDown>()->finished);
}

TEST_F(InputActionsTest, NamedInputsReadOnEntryButTheMouseButtonsOnlyFromTheNextStep)
{
    Engine::Input::Enqueue(Held({KeyCode::Space}, true));
    Step();
    auto* key = Make<GetKey>();
    key->keyName = Constant<StringParameter>(std::string("space"));
    // A constant parameter serves as the output here: the action writes into it and the test reads
    // it back, with no machine needed.
    key->store = Constant<BoolParameter>(false);
    key->OnEnter();
    EXPECT_TRUE(key->store->Value());
    auto* mouse = Make<GetMouseButton>();
    mouse->button = Constant<IntParameter>(0);
    mouse->store = Constant<BoolParameter>(false);
    mouse->OnEnter();
    // The button is already down in this frame, yet entry leaves the store alone. Only OnUpdate
    // reads it, with no further Step in between.
    EXPECT_FALSE(mouse->store->Value());
    mouse->OnUpdate();
    EXPECT_TRUE(mouse->store->Value());
}

TEST_F(InputActionsTest, AnEmptyNameSwitchesTheActionOff)
{
    // The type and field names are spliced into the expected message, so they must be spelled as
    // the action reports them.
    struct Case {
        std::function<StateAction*()> make;
        std::string type;
        std::string field;
    };
    const Case cases[] = {
        {[] {
             auto* a = Make<GetButtonUp>();
             a->buttonName = Constant<StringParameter>(std::string());
             a->store = Constant<BoolParameter>(true);
             return a;
         },
         "GetButtonUp", "buttonName"},
        {[] {
             auto* a = Make<GetKeyDown>();
             a->keyName = Constant<StringParameter>(std::string());
             a->store = Constant<BoolParameter>(true);
             return a;
         },
         "GetKeyDown", "keyName"},
        {[] {
             auto* a = Make<GetAxis>();
             a->axisName = Constant<StringParameter>(std::string());
             a->store = Constant<FloatParameter>(0.5f);
             return a;
         },
         "GetAxis", "axisName"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Cleared for each case so that a message from an earlier one cannot satisfy the check.
        log_.Clear();
        StateAction* action = c.make();
        action->OnEnter();
        EXPECT_FALSE(action->enabled);
        EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "Could not execute StateMachine.Action." + c.type +
                                                            ", because the " + c.field +
                                                            " parameter is empty. Action disabled!"));
    }
    // Nothing was read into the outputs.
    auto* axis = Make<GetAxis>();
    axis->axisName = Constant<StringParameter>(std::string());
    // The value is 0.5 and not 0, because an axis at rest reads 0 and such a write would otherwise
    // go unnoticed.
    axis->store = Constant<FloatParameter>(0.5f);
    axis->OnEnter();
    EXPECT_EQ(axis->store->Value(), 0.5f);
}

TEST_F(InputActionsTest, ResetInputAxesNeutralizesTheButtonsForTheRestOfTheFrame)
{
    Engine::Input::Enqueue(Held({KeyCode::Escape}));
    Step();
    auto* reset = Make<ResetInputAxes>();
    reset->OnEnter();
    EXPECT_TRUE(reset->finished);
    auto* held = Make<GetButton>();
    held->buttonName = Constant<StringParameter>(std::string("Cancel"));
    // Starts as true, so the false below must have been written by the action. Escape is still
    // down in the queued input and no Step follows the reset, which leaves the reset as the
    // reason.
    held->store = Constant<BoolParameter>(true);
    held->OnEnter();
    EXPECT_FALSE(held->store->Value());
}

TEST_F(InputActionsTest, GetTouchFollowsItsFingerAndKeepsTheLastValuesOnceItLifted)
{
    auto* touch = Make<GetTouch>();
    touch->everyFrame = true;
    touch->fingerId = Constant<IntParameter>(3);
    // A position that none of the touches below has, so a touch that was not found would show.
    touch->position = Constant<Vector2Parameter>(Engine::Vector2(-1.0f, -1.0f));
    touch->deltaPosition = Constant<Vector2Parameter>(Engine::Vector2());
    touch->deltaTime = Constant<FloatParameter>(0.0f);
    touch->tapCount = Constant<IntParameter>(0);
    auto* count = Make<GetTouchCount>();
    count->store = Constant<IntParameter>(-1);

    // Leaves the position and time deltas of the touch unset; the values checked later have to
    // come from the engine comparing frames.
    const auto at = [](int finger, Engine::Vector2 position, int taps, Engine::TouchPhase phase) {
        Engine::Touch made;
        made.fingerId = finger;
        made.position = position;
        made.tapCount = taps;
        made.phase = phase;
        return made;
    };
    // Only queues the touches. The caller must Step before an action can see them.
    const auto frame = [](std::vector<Engine::Touch> touches) {
        InputFrame input;
        input.touches = std::move(touches);
        Engine::Input::Enqueue(input);
    };
    // Another finger comes first: the touch is found by its id, not its place.
    frame({at(7, {500, 500}, 1, Engine::TouchPhase::Began), at(3, {100, 200}, 2, Engine::TouchPhase::Began)});
    Step();
    touch->OnEnter();
    count->OnEnter();
    EXPECT_EQ(touch->position->Value(), Engine::Vector2(100, 200));
    EXPECT_EQ(touch->tapCount->Value(), 2);
    // The count covers both fingers, while GetTouch reports finger 3 alone.
    EXPECT_EQ(count->store->Value(), 2);
    EXPECT_TRUE(count->finished);

    frame({at(7, {500, 500}, 1, Engine::TouchPhase::Stationary), at(3, {110, 230}, 2, Engine::TouchPhase::Moved)});
    Step();
    touch->OnUpdate();
    EXPECT_EQ(touch->position->Value(), Engine::Vector2(110, 230));
    // Finger 3 moved from (100, 200) to (110, 230), hence (10, 30). Finger 7 stood still, so a
    // mix-up would give zero.
    EXPECT_EQ(touch->deltaPosition->Value(), Engine::Vector2(10, 30));
    EXPECT_GT(touch->deltaTime->Value(), 0.0f);
    const float lastDelta = touch->deltaTime->Value();

    frame({at(7, {520, 500}, 1, Engine::TouchPhase::Moved)}); // finger 3 lifted
    Step();
    // After two steps without finger 3 the action finds no touch to read. It must leave all four
    // outputs as they were, not reset them to zero.
    Step();
    touch->OnUpdate();
    EXPECT_EQ(touch->position->Value(), Engine::Vector2(110, 230));
    EXPECT_EQ(touch->deltaPosition->Value(), Engine::Vector2(10, 30));
    EXPECT_EQ(touch->deltaTime->Value(), lastDelta);
    EXPECT_EQ(touch->tapCount->Value(), 2);
}

TEST_F(InputActionsTest, GetAccelerationReadsTheDevice)
{
    InputFrame input;
    // These fractions are exact in binary floating point, so the result can be compared with plain
    // equality.
    input.acceleration = {0.25f, -0.5f, -0.75f};
    Engine::Input::Enqueue(input);
    Step();
    auto* get = Make<GetAcceleration>();
    get->store = Constant<Vector3Parameter>(Engine::Vector3());
    get->OnEnter();
    EXPECT_EQ(get->store->Value(), Engine::Vector3(0.25f, -0.5f, -0.75f));
}

// Places a camera at z = -10 in front of a box at the origin and prepares one action with all its
// outputs set. The outputs begin with values that a hit on the box cannot give, which lets a test
// tell "not written" from "written".
class MousePositionTest : public InputActionsTest {
protected:
    void SetUp() override
    {
        InputActionsTest::SetUp();
        // A fixed resolution, so that projecting a world point gives the same pixel on every
        // machine.
        Engine::Screen::SetResolution(800, 600);
        Engine::SceneObject* eye = Object("Camera", {0, 0, -10});
        // The action is never handed the camera; the tag marks this one as the main camera.
        eye->SetTag("MainCamera");
        camera = eye->AddComponent<Engine::Camera>();
        box = Object("Box");
        box->AddComponent<Engine::BoxCollider>();
        get = Make<GetMousePosition>();
        // All bits set: no layer is left out.
        get->mask = ~0;
        get->screenPosition = Constant<Vector2Parameter>(Engine::Vector2());
        get->screenX = Constant<FloatParameter>(0.0f);
        get->screenY = Constant<FloatParameter>(0.0f);
        // A hit on the box lies within about half a unit of the origin, so 9 can only mean that
        // nothing was written.
        get->worldPosition = Constant<Vector3Parameter>(Engine::Vector3(9, 9, 9));
        get->worldX = Constant<FloatParameter>(9.0f);
        get->worldY = Constant<FloatParameter>(9.0f);
        get->worldZ = Constant<FloatParameter>(9.0f);
        get->hitObject = Holding(nullptr);
    }
    // Makes the position current but does not run the action; the test calls OnUpdate afterwards.
    void PointAt(Engine::Vector3 screen)
    {
        InputFrame input;
        input.mousePosition = screen;
        Engine::Input::Enqueue(input);
        Step();
    }

    Engine::Camera* camera = nullptr;
    Engine::SceneObject* box = nullptr;
    GetMousePosition* get = nullptr;
};

TEST_F(MousePositionTest, APointerOverAColliderGivesTheHitPointAndObject)
{
    // Projects the box's centre to the screen, so the ray back through that pixel meets the box in
    // the middle: x is 0, and z is the near face.
    const Engine::Vector3 screen = camera->WorldToScreenPoint({0, 0, 0});
    PointAt(screen);
    get->OnEnter(); // no work on entry
    EXPECT_EQ(get->screenX->Value(), 0.0f);
    get->OnUpdate();
    EXPECT_EQ(get->screenPosition->Value(), Engine::Vector2(screen.x, screen.y));
    EXPECT_EQ(get->screenX->Value(), screen.x);
    EXPECT_EQ(get->screenY->Value(), screen.y);
    EXPECT_EQ(get->hitObject->Value(), box);
    EXPECT_NEAR(get->worldZ->Value(), -0.5f, 1e-3f); // the box's near face
    EXPECT_NEAR(get->worldPosition->Value().z, -0.5f, 1e-3f);
    EXPECT_NEAR(get->worldX->Value(), 0.0f, 1e-3f);
    EXPECT_FALSE(get->finished);
}

TEST_F(MousePositionTest, WithoutAHitOnlyTheScreenOutputsChange)
{
    // The box is on the default layer, which the mask leaves out.
    get->mask = 1 << 8;
    PointAt(camera->WorldToScreenPoint({0, 0, 0}));
    get->OnUpdate();
    EXPECT_EQ(get->hitObject->Value(), nullptr);
    EXPECT_EQ(get->worldPosition->Value(), Engine::Vector3(9, 9, 9));
    EXPECT_EQ(get->worldZ->Value(), 9.0f);

    // The pointer has not moved since the miss. Opening the mask alone turns it into a hit.
    get->mask = ~0;
    get->OnUpdate();
    EXPECT_EQ(get->hitObject->Value(), box);
    PointAt({5, 5, 0}); // off the box: the last hit stays
    get->OnUpdate();
    // The screen outputs follow the pointer even when the ray hits nothing.
    EXPECT_EQ(get->screenX->Value(), 5.0f);
    EXPECT_EQ(get->hitObject->Value(), box);
}

} // namespace
