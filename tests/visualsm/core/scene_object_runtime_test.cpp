/*
 * Checks the component that runs a state machine on a scene object, from waking to destruction.
 * The helpers build a controller with a Self parameter and one state whose action writes each hook
 * it receives to a journal, and then attach it to an object. Waking the component copies the
 * controller, applies overrides, binds Self and may start the machine; steps then drive the
 * updates. Tests read the journal to see which hooks ran and in what order, and use handles to see
 * when a copied controller is gone. Reading the journal also empties it, so an extra read drops
 * the entries made during setup.
 */
#include "visualsm/machine_test.h"

#include "visualsm/core/scene_object_runtime.h"
#include "engine/core/component_events.h"
#include "foundation/singletons/cached_component.h"

#include <gtest/gtest.h>

namespace VisualSmTests {
namespace {

using namespace Qor::StateMachine;
using Qor::SceneObjectStateMachine::SceneObjectController;
using Qor::SceneObjectStateMachine::SceneObjectRuntime;
using Parameters::Slot;

class SceneObjectRuntimeTest : public MachineTest {
protected:
    SceneObjectRuntimeTest() { runtime().time().fixedDeltaTime = 1000.0f; } // physics steps only when asked

    // A scene-object controller with "Self" and one state with a recording action.
    SceneObjectController* Controller(const std::string& name)
    {
        // The helper is called in play mode, but names, types and the root graph can be set only
        // in edit mode.
        Engine::ScopedPlayMode editing(false, true);
        auto* controller = Engine::DataAsset::Create<SceneObjectController>();
        controller->SetName(name);
        auto* root = Engine::DataAsset::Create<Qor::SceneObjectStateMachine::StateMachine>();
        controller->SetStateMachine(root);
        auto* self = Engine::DataAsset::Create<Parameters::SerializedParameter>();
        self->SetParameterName("Self");
        self->SetType(Parameters::ParameterType::SceneObject);
        controller->parameterList.emplace_back(self);
        auto* state = Engine::DataAsset::Create<Qor::SceneObjectStateMachine::State>();
        state->SetName(name + "State");
        // Parent and node list are two separate links, and nothing here sets one from the other,
        // so both are written by hand. The same holds for the action and its state below.
        state->parent = root;
        root->nodes.emplace_back(state);
        root->defaultNode = state;
        auto* action = Engine::DataAsset::Create<RecordingAction>();
        action->SetName(name);
        action->parent = state;
        state->actions.emplace_back(action);
        return controller;
    }
    SceneObjectRuntime* Component(SceneObjectController* controller, bool playOnAwake = true)
    {
        object = Engine::SceneObject::Create("Cat");
        // An active object would wake the component as soon as it is added, before it has a
        // controller. It is filled in while inactive, and SetActive(true) then wakes it.
        object->SetActive(false);
        auto* component = object->AddComponent<SceneObjectRuntime>();
        component->controller = controller;
        component->playOnAwake = playOnAwake;
        object->SetActive(true);
        return component;
    }
    Parameters::SerializedParameter* AddParameter(SceneObjectController* controller, const std::string& name,
                                                  Parameters::ParameterType type)
    {
        Engine::ScopedPlayMode editing(false, true);
        auto* parameter = Engine::DataAsset::Create<Parameters::SerializedParameter>();
        parameter->SetParameterName(name);
        parameter->SetType(type);
        // Gives the parameter its link back to the controller, which the list entry alone does not
        // do.
        parameter->controller = controller;
        controller->parameterList.emplace_back(parameter);
        return parameter;
    }
    // A component not yet woken, so that its overrides can be set first.
    SceneObjectRuntime* Sleeping(SceneObjectController* controller)
    {
        object = Engine::SceneObject::Create("Cat");
        object->SetActive(false);
        auto* component = object->AddComponent<SceneObjectRuntime>();
        component->controller = controller;
        // The caller sets the overrides and then activates the object itself; waking is when they
        // are read.
        component->playOnAwake = false;
        return component;
    }
    // Only the name and the flag are set. The value fields keep their defaults until a test fills
    // in those it needs.
    static Parameters::ParameterOverride Override(const std::string& name, bool enabled)
    {
        Parameters::ParameterOverride entry;
        entry.parameterName = name;
        entry.enabled = enabled;
        return entry;
    }
    // The object made by the latest Component or Sleeping call; a second call replaces the pointer
    // but does not destroy the earlier object.
    Engine::SceneObject* object = nullptr;
};

TEST_F(SceneObjectRuntimeTest, WakeBindsSelfOnTheCopyAndStartsWhenAsked)
{
    SceneObjectController* door = Controller("door");
    SceneObjectRuntime* component = Component(door);
    ASSERT_NE(component->Runtime(), nullptr);
    EXPECT_EQ(component->Get<Slot::Object>("Self"), object);
    // Self is written only into the copy. If the template held it, every component using this
    // controller would share one object.
    EXPECT_EQ(door->GetParameter("Self")->Get<Slot::Object>(), nullptr);
    // The state is entered during waking, before any step; the first step then brings update and
    // late update.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"door.enter"}));
    Step();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"door.update", "door.late"}));
}

TEST_F(SceneObjectRuntimeTest, WithoutPlayOnAwakeNothingIsEnteredUntilPlay)
{
    SceneObjectRuntime* component = Component(Controller("door"), false);
    Step();
    EXPECT_TRUE(TakeJournal().empty());
    // The machine was already made at waking, so Play only has to enter the default state.
    component->Play();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"door.enter"}));
}

TEST_F(SceneObjectRuntimeTest, SetControllerExitsAndDisposesTheOldMachine)
{
    SceneObjectRuntime* component = Component(Controller("old"));
    // A handle turns false once its object is destroyed, so it can be tested after the copy is
    // gone, which a raw pointer could not.
    Engine::Handle<StateMachineController> oldCopy(component->Runtime()->Controller());
    TakeJournal();
    component->SetController(Controller("new"), false);
    // The exit runs inside SetController itself, before any step. The old copy is checked only
    // after the next one.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"old.exit"}));
    Step();
    EXPECT_FALSE(oldCopy);
    EXPECT_TRUE(TakeJournal().empty()); // the new machine entered nothing
    // The new copy has its own Self, which must be bound again even though the new machine was not
    // started.
    EXPECT_EQ(component->Get<Slot::Object>("Self"), object);
}

// Replaced from inside its own update, the old runtime finishes that call, runs the exit the
// replacement asked for, and only then lets its copy go.
TEST_F(SceneObjectRuntimeTest, AMachineReplacedFromInsideItsOwnCallFinishesItFirst)
{
    SceneObjectRuntime* component = Component(Controller("old"));
    StateMachineController* oldCopy = component->Runtime()->Controller();
    Engine::Handle<StateMachineController> oldHandle(oldCopy);
    SceneObjectController* next = Controller("new");
    // The script goes on the action inside the running copy, since the template's action is never
    // called. The cast holds because Controller puts a RecordingAction first in the only state.
    static_cast<RecordingAction*>(oldCopy->StateMachine()->DefaultState()->GetActionAt(0))->script =
        [component, next](const std::string& hook) {
            if (hook == "update")
                component->SetController(next, true);
        };
    TakeJournal();
    Step();
    const std::vector<std::string> journal = TakeJournal();
    // The new machine may get hooks of its own in the same step, so only the first three entries
    // are fixed.
    ASSERT_GE(journal.size(), 3u);
    // The new machine starts at once, inside the old one's update. The old exit has to wait until
    // that update returns, which is why new.enter comes before old.exit.
    EXPECT_EQ((std::vector<std::string>(journal.begin(), journal.begin() + 3)),
              (std::vector<std::string>{"old.update", "new.enter", "old.exit"}));
    Step();
    EXPECT_FALSE(oldHandle);
    EXPECT_EQ(component->Runtime()->State()->name(), "newState");
}

TEST_F(SceneObjectRuntimeTest, AMissingOrBrokenControllerLeavesAnInertComponent)
{
    SceneObjectRuntime* missing = Component(nullptr);
    EXPECT_TRUE(log_.Contains("Missing controller assignment."));
    EXPECT_EQ(missing->Runtime(), nullptr);
    // With no machine behind it the component must still take calls: Play and Set do nothing, and
    // Get returns the slot's empty value.
    missing->Play();
    missing->Set<Slot::Float>("speed", 2.0f);
    EXPECT_EQ(missing->Get<Slot::Quaternion>("any"), Engine::Quaternion::identity);

    SceneObjectController* broken = Controller("broken");
    // Destroys the Self entry, so the list holds a dead element and the copy fails. The component
    // must log the error, with the list's name in it, and not let it escape from waking.
    Engine::Object::DestroyImmediate(broken->parameterList[0].Get());
    SceneObjectRuntime* inert = Component(broken);
    EXPECT_EQ(inert->Runtime(), nullptr);
    EXPECT_TRUE(log_.Contains("parameterList"));
    // Update and destruction also have to cope with the absent runtime, and no hook may reach the
    // template's action.
    Step();
    Engine::Object::Destroy(object);
    Step();
    EXPECT_TRUE(TakeJournal().empty());
}

// Tools load scenes outside play: the component neither copies its controller nor writes
// "Self" into it, which would raise PlayingOnlyException.
TEST_F(SceneObjectRuntimeTest, OutsidePlayTheComponentStaysIdle)
{
    SceneObjectController* door = Controller("door");
    SceneObjectRuntime* component = nullptr;
    {
        Engine::ScopedPlayMode editing(false);
        // The object is activated inside the block, so the component wakes while play is off.
        component = Component(door);
    }
    EXPECT_EQ(component->Runtime(), nullptr);
    EXPECT_EQ(log_.Count(Engine::LogType::Exception), 0);
    EXPECT_FALSE(log_.Contains("Missing controller assignment."));
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(SceneObjectRuntimeTest, AnActionFindsItsRuntimeOnlyInASceneObjectMachine)
{
    using Qor::SceneObjectStateMachine::AbstractAction;
    auto* plain = build.Action<AbstractAction>(build.State(build.Root(), "A"), "plain");
    auto machine = Run();
    // This machine was made directly and not by a component, so the action has no scene-object
    // runtime to find.
    EXPECT_EQ(Copy(*machine, plain)->Runtime(), nullptr);

    SceneObjectController* door = Controller("door");
    auto* state = door->StateMachine()->DefaultState();
    auto* action = Engine::DataAsset::Create<AbstractAction>();
    // The action must be in the template before Component is called, because waking copies the
    // controller as it stands.
    action->parent = state;
    state->actions.emplace_back(action);
    SceneObjectRuntime* component = Component(door);
    AbstractAction* copy = CopyOf(*component->Runtime()->Controller(), action);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<StateMachineRuntime*>(copy->Runtime()), component->Runtime());
}

TEST_F(SceneObjectRuntimeTest, EnabledOverridesWriteAllNineSlotsOfTheCopy)
{
    SceneObjectController* door = Controller("door");
    AddParameter(door, "speed", Parameters::ParameterType::Float);
    AddParameter(door, "pace", Parameters::ParameterType::Float);
    SceneObjectRuntime* component = Sleeping(door);
    auto* target = Engine::SceneObject::Create("Target");
    // The parameter is declared as a float, yet the override fills the field for each slot. All
    // nine must arrive whatever the declared type.
    Parameters::ParameterOverride speed = Override("speed", true);
    speed.boolValue = true;
    speed.intValue = 4;
    speed.floatValue = 2.5f;
    speed.stringValue = "fast";
    speed.vector2Value = Engine::Vector2(1, 2);
    speed.vector3Value = Engine::Vector3(1, 2, 3);
    speed.quaternionValue = Engine::Quaternion(0, 0, 1, 0);
    speed.colorValue = Engine::Color(1, 0, 0, 1);
    speed.objectReferenceValue = target;
    Parameters::ParameterOverride pace = Override("pace", false);
    pace.floatValue = 9.0f;
    // The unknown name comes first to show that it is skipped and does not stop the entries after
    // it.
    component->parameterOverrides = {Override("missing", true), speed, pace};
    // Waking applies the overrides, so they have to be in place before this line.
    object->SetActive(true);

    ASSERT_NE(component->Runtime(), nullptr);
    EXPECT_TRUE(component->Get<Slot::Bool>("speed"));
    EXPECT_EQ(component->Get<Slot::Int>("speed"), 4);
    EXPECT_EQ(component->Get<Slot::Float>("speed"), 2.5f);
    EXPECT_EQ(component->Get<Slot::String>("speed"), "fast");
    EXPECT_EQ(component->Get<Slot::Vector2>("speed"), Engine::Vector2(1, 2));
    EXPECT_EQ(component->Get<Slot::Vector3>("speed"), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(component->Get<Slot::Quaternion>("speed"), Engine::Quaternion(0, 0, 1, 0));
    EXPECT_EQ(component->Get<Slot::Color>("speed"), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(component->Get<Slot::Object>("speed"), target);
    // The disabled override held 9, but the copy keeps the default of 0.
    EXPECT_EQ(component->Get<Slot::Float>("pace"), 0.0f);
    EXPECT_EQ(door->GetParameter("speed")->Get<Slot::Float>(), 0.0f);
}

// The synchronisation keeps what the author chose and no more: parameters that cannot be
// overridden lose theirs, disabled ones follow the defaults, enabled ones stay, and the
// missing ones are added in the controller's order.
TEST_F(SceneObjectRuntimeTest, SynchronisingOverridesFollowsTheControllersParameters)
{
    SceneObjectController* door = Controller("door");
    AddParameter(door, "secret", Parameters::ParameterType::Float)->hidden = true;
    AddParameter(door, "poke", Parameters::ParameterType::Trigger);
    AddParameter(door, "thing", Parameters::ParameterType::Instance);
    AddParameter(door, "speed", Parameters::ParameterType::Float)->defaultFloatValue = 1.5f;
    AddParameter(door, "count", Parameters::ParameterType::Int);
    AddParameter(door, "flag", Parameters::ParameterType::Bool);
    SceneObjectRuntime* component = Sleeping(door);
    Parameters::ParameterOverride speed = Override("speed", false);
    speed.floatValue = 9.0f;
    Parameters::ParameterOverride count = Override("count", true);
    count.intValue = 7;
    // Out of order and with surplus entries on purpose: secret is hidden, poke is a trigger, thing
    // is an instance, and gone has no parameter at all.
    component->parameterOverrides = {Override("secret", true), Override("poke", true), speed,
                                     Override("gone", true), Override("thing", false), count};
    component->SyncParameterOverridesFromControllerParameters();

    std::vector<std::string> names;
    for (const auto& entry : component->ParameterOverrides())
        names.push_back(entry.parameterName);
    // Four of the six entries are dropped. Speed and count keep their places, and then the two
    // parameters without an entry, Self and flag, are added at the end in controller order.
    EXPECT_EQ(names, (std::vector<std::string>{"speed", "count", "Self", "flag"}));
    // Speed was disabled, so its 9 is replaced by the default of 1.5, while the enabled count
    // keeps its 7.
    EXPECT_EQ(component->ParameterOverrides()[0].floatValue, 1.5f);
    EXPECT_EQ(component->ParameterOverrides()[1].intValue, 7);
}

TEST_F(SceneObjectRuntimeTest, TheIkPassReachesTheStateWithItsLayer)
{
    Component(Controller("door"));
    TakeJournal();
    // Calls the hook on the object's components directly, with layer 2; the number must come
    // through to the action, which journals it as ik2.
    Engine::DeliverHook(*object, &Engine::Component::OnAnimatorIK, 2);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"door.ik2"}));
}

// While the application quits, the engine tears everything down itself: the component
// leaves its copy alone.
TEST_F(SceneObjectRuntimeTest, DestroyDuringShutdownLeavesTheCopy)
{
    SceneObjectRuntime* component = Component(Controller("door"));
    Engine::Handle<StateMachineController> copy(component->Runtime()->Controller());
    // The flag is shared by the whole process, so it is cleared again right after the destruction;
    // left on, it would change how later tests tear down.
    Qor::CachedComponent::SetIsApplicationShuttingDown(true);
    Engine::Object::DestroyImmediate(object);
    Qor::CachedComponent::SetIsApplicationShuttingDown(false);
    // Gives a delayed destruction the chance to happen, so that a copy still alive afterwards was
    // really left alone.
    Step();
    EXPECT_TRUE(copy);
}

TEST_F(SceneObjectRuntimeTest, DestroyingTheComponentDisposesWithoutExits)
{
    SceneObjectRuntime* component = Component(Controller("door"));
    Engine::Handle<StateMachineController> copy(component->Runtime()->Controller());
    TakeJournal();
    // Destroy takes effect later, so the object goes during a step and the copy it lets go may
    // need another; hence two steps before the check.
    Engine::Object::Destroy(object);
    Step();
    Step();
    EXPECT_FALSE(copy);
    // Unlike SetController, destruction lets the machine go without leaving its state, so no exit
    // is journaled.
    EXPECT_TRUE(TakeJournal().empty());
}

} // namespace
} // namespace VisualSmTests
