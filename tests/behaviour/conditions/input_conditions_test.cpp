/*
 * Sends made-up input frames through the engine's input queue and checks which key, button and
 * mouse conditions hold in each. The conditions react to the change from one frame to the next, so
 * the order of the frames matters, and each Enqueue is followed by a Step that takes it in before
 * Validate is asked. The last test lets the same kind of input drive a runner.
 */
#include "condition_fixture.h"

#include "behaviour/conditions/condition_inputs.h"
#include "behaviour/conditions/input_conditions.h"
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine::Condition;
using Engine::InputFrame;
using Engine::KeyCode;
using StateMachine::IntParameter;
using StateMachine::StringParameter;

// A frame lists what is held down, not what has changed. A key counts as released when the next
// frame leaves it out.
InputFrame Held(std::vector<KeyCode> keys, bool left = false, bool right = false)
{
    InputFrame frame;
    frame.keys = std::move(keys);
    frame.mouseButtons = {left, right, false};
    return frame;
}

using InputConditionTest = ConditionTest;

TEST_F(InputConditionTest, EdgesOfTheFrameFromTheInputQueue)
{
    auto* any = Make<GetAnyKeyDown>();
    auto* keyDown = Make<GetKeyDown>();
    keyDown->keyCode = KeyCode::Space;
    auto* keyUp = Make<GetKeyUp>();
    keyUp->keyCode = KeyCode::Space;
    auto* buttonDown = Make<GetButtonDown>();
    buttonDown->buttonName = Constant<StringParameter>(std::string("Cancel"));
    auto* buttonUp = Make<GetButtonUp>();
    // Both conditions share one parameter, so they watch the same button; the mouse pair below
    // does the same.
    buttonUp->buttonName = buttonDown->buttonName;
    auto* mouseDown = Make<GetMouseButtonDown>();
    mouseDown->button = Constant<IntParameter>(1);
    auto* mouseUp = Make<GetMouseButtonUp>();
    mouseUp->button = mouseDown->button;
    StateMachine::Condition::StateCondition* all[] = {any, keyDown, keyUp, buttonDown, buttonUp, mouseDown, mouseUp};

    struct Frame {
        InputFrame input;
        std::vector<StateMachine::Condition::StateCondition*> holding;
    };
    // Frame 0 presses Space and frame 1 merely keeps it down, so nothing holds. Frame 2 swaps
    // Space for Escape, which lets Space go and presses "Cancel" at once. Frame 3 releases Escape
    // and presses mouse button 1, and frame 4 trades that for button 0, which counts as any key.
    // Frame 5 releases button 0, which no condition here watches.
    const Frame frames[] = {
        {Held({KeyCode::Space}), {any, keyDown}},
        {Held({KeyCode::Space}), {}},
        {Held({KeyCode::Escape}), {any, keyUp, buttonDown}},
        {Held({}, false, true), {any, buttonUp, mouseDown}},
        {Held({}, true, false), {any, mouseUp}}, // the primary button is not button 1
        {Held({}), {}},
    };
    int index = 0;
    for (const Frame& frame : frames) {
        Engine::Input::Enqueue(frame.input);
        Step();
        for (auto* condition : all) {
            // Conditions missing from the list are checked too, so one that holds in the wrong
            // frame is also caught.
            const bool expected =
                std::find(frame.holding.begin(), frame.holding.end(), condition) != frame.holding.end();
            EXPECT_EQ(condition->Validate(), expected) << "frame " << index << " " << ConditionTypeName(*condition);
        }
        ++index;
    }
}

// The input phase comes before the runners' step: a key pressed in a frame switches the
// state in that frame.
TEST_F(InputConditionTest, AKeyDownSwitchesTheRunnerInItsFrame)
{
    StateMachine::StateMachine* graph = Graph("CatBox");
    AddAny(graph);
    StateMachine::State* idle = AddState(graph, "Idle", true);
    StateMachine::State* jump = AddState(graph, "Jump");
    Attach(AddTransition(idle, jump), Make<GetKeyDown>())->keyCode = KeyCode::Space;
    // This transition has no condition, so the runner can return to Idle while the key is still
    // down.
    AddTransition(jump, idle);
    StateMachine::StateMachineBehaviour* runner = Run(graph);
    // Two frames without input show that Idle is not left until the key is pressed.
    Frames(2);
    EXPECT_EQ(runner->currentState->name(), "Idle");
    Engine::Input::Enqueue(Held({KeyCode::Space}));
    Step();
    EXPECT_EQ(runner->currentState->name(), "Jump");
    Step(); // still held: no new edge
    Step();
    EXPECT_EQ(runner->currentState->name(), "Idle");
}

} // namespace
