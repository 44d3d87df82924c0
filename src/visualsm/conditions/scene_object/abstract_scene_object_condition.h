#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"

namespace Qor::StateMachine::Conditions::SceneObject {

// A condition about one scene object, named by its `sceneObject` reference.
class AbstractSceneObjectCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::SceneObjectParameter sceneObject;

    // The object the reference names now; none when it is empty or the object has gone.
    Engine::SceneObject* SceneObject() const { return sceneObject.Value(); }
};

} // namespace Qor::StateMachine::Conditions::SceneObject
