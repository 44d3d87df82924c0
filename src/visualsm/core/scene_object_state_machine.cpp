/*
 * Gives the scene-object layer typed views of the general state machine classes. The general layer
 * hands out base pointers for graph, parent, controller and runtime, and the accessors here narrow
 * them with dynamic_cast, so an object of another kind yields null instead of a wrongly typed
 * pointer. States and transitions also list which action and condition types belong to them.
 * Callers must expect null from the accessors, for instance when a machine has no scene-object
 * runtime.
 */
#include "visualsm/core/scene_object_state_machine.h"

namespace Qor::SceneObjectStateMachine {

class StateMachine* SceneObjectController::SceneObjectStateMachine() const
{
    return dynamic_cast<class StateMachine*>(Graph());
}

Runtime::Runtime(Qor::StateMachine::StateMachineController* controller, Engine::SceneObject* sceneObject)
    : StateMachineRuntime(controller), sceneObject_(sceneObject)
{
}

class StateMachine* Runtime::SceneObjectStateMachine() const
{
    // The word class is needed because StateMachine is also a method name in the base runtime; it
    // makes the lookup skip functions and find the type.
    return dynamic_cast<class StateMachine*>(StateMachineRuntime::StateMachine());
}

// The return type carries its namespace because inside this class the bare name Runtime means this
// method, not the runtime class.
SceneObjectStateMachine::Runtime* StateMachine::Runtime() const
{
    auto* controller = dynamic_cast<SceneObjectController*>(Controller());
    // The qualified call picks the base controller's Runtime() even if the derived controller has
    // one of the same name; the cast then gives null if the runtime is absent or of another kind.
    return controller ? dynamic_cast<SceneObjectStateMachine::Runtime*>(controller->Qor::StateMachine::StateMachineController::Runtime())
                      : nullptr;
}

std::vector<rttr::type> State::ActionTypes() const
{
    // Both the general action interface and this layer's own base are listed, so actions that need
    // no scene object belong here as well.
    return {rttr::type::get<Qor::StateMachine::IStateMachineAction>(), rttr::type::get<AbstractAction>()};
}

SceneObjectStateMachine::StateMachine* State::StateMachine() const
{
    // Null when the state has no parent or sits in a graph that is not a scene-object machine.
    return dynamic_cast<SceneObjectStateMachine::StateMachine*>(Parent());
}

std::vector<rttr::type> Transition::ConditionTypes() const
{
    // Mirrors State::ActionTypes for conditions: the general interface first, then this layer's
    // base.
    return {rttr::type::get<Qor::StateMachine::IStateMachineCondition>(), rttr::type::get<AbstractCondition>()};
}

// Climbs from the action to its state, the state's machine, that machine's controller and finally
// the runtime; a missing or mismatched link at any step makes the rest null, so the result is null
// instead of a crash.
SceneObjectStateMachine::Runtime* AbstractAction::Runtime() const
{
    Qor::StateMachine::SerializedState* state = Parent();
    auto* machine = state ? dynamic_cast<SceneObjectStateMachine::StateMachine*>(state->Parent()) : nullptr;
    // A cast to the general controller is enough here, unlike in StateMachine::Runtime, because
    // the last cast checks the kind of the runtime itself.
    auto* controller = machine ? dynamic_cast<Qor::StateMachine::StateMachineController*>(machine->Controller()) : nullptr;
    return controller ? dynamic_cast<SceneObjectStateMachine::Runtime*>(controller->Runtime()) : nullptr;
}

} // namespace Qor::SceneObjectStateMachine
