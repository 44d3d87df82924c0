/*
 * Looks the 2D body up once per state entry and tests that cached handle at each check, so a body
 * added to the object later is not seen until the next entry.
 */
#include "visualsm/conditions/component_state/rigidbody_2d_conditions.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"

namespace Qor::StateMachine::Conditions::Rigidbody2D {

void AbstractRigidbody2DCondition::OnStateEntered()
{
    if (Engine::SceneObject* object = sceneObject.Value())
        cachedRigidbody2D = object->GetComponent<Engine::Rigidbody2D>();
}

bool AbstractRigidbody2DCondition::Validate()
{
    const Engine::Rigidbody2D* body = cachedRigidbody2D.Get();
    return body && Holds(*body);
}

bool IsTouching::Holds(const Engine::Rigidbody2D& body) const
{
    const auto* other = dynamic_cast<const Engine::Collider2D*>(collider.Value());
    // With `isTouching` false, a 2D collider the body is clear of gives false == false, so the
    // condition holds.
    return other && body.IsTouching(other) == isTouching;
}

} // namespace Qor::StateMachine::Conditions::Rigidbody2D
