#include "visualsm/machine_test.h"

#include "visualsm/core/scene_object_state_machine.h"
#include "engine/core/asset.h"

#include <gtest/gtest.h>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using Parameters::Slot;

class SampleControllerTest : public MachineTest {};

// The shipped sample: it starts through its entry transition, a knock takes it into the
// sub-machine from any state, and the sub-machine's exit continues through the graph
// transition once its exit time has passed.
TEST_F(SampleControllerTest, TheDoorOpensOnAKnockAfterItsSwing)
{
    auto* door = Engine::Resources::Load<Qor::SceneObjectStateMachine::SceneObjectController>("statemachines/Door");
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(log_.Contains(Engine::LogType::Error, ""));
    EXPECT_FALSE(log_.Contains(Engine::LogType::Warning, ""));
    EXPECT_EQ(door->Id(), "door");

    StateMachineRuntime machine(door);
    machine.Start();
    ASSERT_NE(machine.State(), nullptr);
    EXPECT_EQ(machine.State()->name(), "Closed");
    machine.Update();
    EXPECT_EQ(machine.State()->name(), "Closed");

    machine.Controller()->SetTrigger("open");
    machine.Update();
    EXPECT_EQ(machine.State()->name(), "Swinging");
    EXPECT_FALSE(machine.Controller()->Get<Slot::Bool>("open"));

    Frames(40, 1.0f / 60.0f);
    machine.Update();
    EXPECT_EQ(machine.State()->name(), "Open");
    EXPECT_EQ(door->GetParameter("speed")->Hash(), Engine::NameHash("speed"));
}

// A loaded state's guid is made from the file and its place in it, so the same state has
// the same GuidHash in every run, as saved records need.
TEST_F(SampleControllerTest, LoadedObjectsHaveTheSameIdentityInEveryRun)
{
    auto* door = Engine::Resources::Load<Qor::SceneObjectStateMachine::SceneObjectController>("statemachines/Door");
    ASSERT_NE(door, nullptr);
    const SerializedState* closed = door->StateMachine()->FindStateByName("Closed");
    ASSERT_NE(closed, nullptr);
    const std::string guid = closed->guid;
    const std::int32_t hash = closed->GuidHash();
    EXPECT_EQ(hash, Engine::NameHash(guid));

    runtime_.reset(); // a new run
    runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
    auto* again = Engine::Resources::Load<Qor::SceneObjectStateMachine::SceneObjectController>("statemachines/Door");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->StateMachine()->FindStateByName("Closed")->guid, guid);
    EXPECT_EQ(again->StateMachine()->FindState(hash)->name(), "Closed");
}

} // namespace
} // namespace VisualSmTests
