/*
 * Runs a two-state machine whose one transition, from A to B, waits for the ball's body to be
 * asleep, and checks which body the condition goes by. The constructor builds the states, the
 * condition and a ball without a body; each test then adds or destroys the body before or after
 * the state is entered.
 */
#include "visualsm/machine_test.h"

#include "visualsm/conditions/component_state/rigidbody_conditions.h"
#include "engine/core/scene_object.h"
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
namespace Rb = Conditions::Rigidbody;

class ComponentStateMachineTest : public MachineTest {
protected:
    ComponentStateMachineTest()
    {
        a = build.State(build.Root(), "A");
        b = build.State(build.Root(), "B");
        ball = Engine::SceneObject::Create("Ball");
        auto* sleeping = build.Condition<Rb::IsSleeping>(build.Transition(a, b), "asleep");
        sleeping->sceneObject = Parameters::SceneObjectParameter(ball);
    }
    SerializedState* a = nullptr;
    SerializedState* b = nullptr;
    Engine::SceneObject* ball = nullptr;
};

// The runtime's entry of A is where the body is looked up: one added during the state is
// not seen until A is entered again.
TEST_F(ComponentStateMachineTest, TheBodyIsTheOneFoundWhenTheStateWasEntered)
{
    auto machine = Run();
    machine->Start();
    auto* body = ball->AddComponent<Engine::Rigidbody>();
    body->Sleep();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A") << "no body at the entry";

    // The stop and start enter A again. This time the lookup finds the sleeping body, so one
    // update is enough to reach B.
    machine->Stop();
    machine->Start();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "B");
}

TEST_F(ComponentStateMachineTest, ABodyDestroyedDuringTheStateHoldsNothing)
{
    auto* body = ball->AddComponent<Engine::Rigidbody>();
    auto machine = Run();
    machine->Start();
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
    // The condition found this body at the entry, so it now refers to a destroyed object; the next
    // check must fail quietly and leave the machine in A.
    Engine::Object::DestroyImmediate(body);
    machine->Update();
    EXPECT_EQ(machine->State()->name(), "A");
}

} // namespace
} // namespace VisualSmTests
