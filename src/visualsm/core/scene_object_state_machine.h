#pragma once

#include "visualsm/core/serialized_action.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/serialized_state.h"
#include "visualsm/core/serialized_state_machine.h"
#include "visualsm/core/state_machine_controller.h"
#include "visualsm/core/state_machine_markers.h"
#include "visualsm/core/state_machine_runtime.h"
#include "visualsm/core/state_machine_transition.h"
#include "engine/core/scene_object.h"

#include <rttr/type.h>

#include <string>
#include <vector>

// The state machines that run on a scene object. The names of these classes repeat those of
// the generic model; code names them with their namespace.
namespace Qor::SceneObjectStateMachine {

class Runtime;
class StateMachine;

class SceneObjectController : public Qor::StateMachine::StateMachineController {
    RTTR_ENABLE(Qor::StateMachine::StateMachineController)
public:
    std::string id;

    std::string Id() const override { return id; }
    class StateMachine* SceneObjectStateMachine() const;
};

// A runtime that knows the scene object it runs for.
class Runtime : public Qor::StateMachine::StateMachineRuntime {
public:
    Runtime(Qor::StateMachine::StateMachineController* controller, Engine::SceneObject* sceneObject);

    Engine::SceneObject* SceneObject() const { return sceneObject_.Get(); }
    class StateMachine* SceneObjectStateMachine() const;

private:
    Engine::Handle<Engine::SceneObject> sceneObject_;
};

class StateMachine : public Qor::StateMachine::SerializedStateMachine {
    RTTR_ENABLE(Qor::StateMachine::SerializedStateMachine)
public:
    // The runtime of the controller copy this machine belongs to, or none.
    SceneObjectStateMachine::Runtime* Runtime() const;
};

class State : public Qor::StateMachine::SerializedState {
    RTTR_ENABLE(Qor::StateMachine::SerializedState)
public:
    std::vector<rttr::type> ActionTypes() const override;
    SceneObjectStateMachine::StateMachine* StateMachine() const;
};

class Transition : public Qor::StateMachine::SerializedTransition {
    RTTR_ENABLE(Qor::StateMachine::SerializedTransition)
public:
    std::vector<rttr::type> ConditionTypes() const override;
};

class AbstractAction : public Qor::StateMachine::SerializedAction {
    RTTR_ENABLE(Qor::StateMachine::SerializedAction)
public:
    // State, its machine, that machine's controller, its runtime; none at any other link.
    SceneObjectStateMachine::Runtime* Runtime() const;
};

class AbstractCondition : public Qor::StateMachine::Conditions::SerializedCondition {
    RTTR_ENABLE(Qor::StateMachine::Conditions::SerializedCondition)
};

} // namespace Qor::SceneObjectStateMachine
