/*
 * Resolves the referenced object as a 3D collider and leaves the comparison to the derived
 * condition's Holds.
 */
#include "visualsm/conditions/component_state/collider_conditions.h"

namespace Qor::StateMachine::Conditions::Collider {

bool AbstractColliderCondition::Validate()
{
    const auto* found = dynamic_cast<const Engine::Collider*>(collider.Value());
    // The null test short-circuits, so isEnabled or isTrigger set to false does not match a
    // missing collider.
    return found && Holds(*found);
}

} // namespace Qor::StateMachine::Conditions::Collider
