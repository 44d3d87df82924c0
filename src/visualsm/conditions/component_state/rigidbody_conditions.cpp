/*
 * Looks the 3D body up at state entry only; each later check reads it through the handle, and a
 * null body ends the test before `Holds` gets a reference to it.
 */
#include "visualsm/conditions/component_state/rigidbody_conditions.h"

#include "engine/core/scene_object.h"

namespace Qor::StateMachine::Conditions::Rigidbody {

void AbstractRigidbodyCondition::OnStateEntered()
{
    if (Engine::SceneObject* object = sceneObject.Value())
        cachedRigidbody = object->GetComponent<Engine::Rigidbody>();
}

bool AbstractRigidbodyCondition::Validate()
{
    const Engine::Rigidbody* body = cachedRigidbody.Get();
    return body && Holds(*body);
}

} // namespace Qor::StateMachine::Conditions::Rigidbody
