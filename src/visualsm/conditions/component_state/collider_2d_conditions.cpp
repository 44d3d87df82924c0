/*
 * Resolves the referenced object as a 2D collider and leaves the comparison to the derived
 * condition's Holds.
 */
#include "visualsm/conditions/component_state/collider_2d_conditions.h"

namespace Qor::StateMachine::Conditions::Collider2D {

bool AbstractCollider2DCondition::Validate()
{
    // An empty reference and an object of another kind, such as a 3D collider, both end as null
    // and fail.
    const auto* found = dynamic_cast<const Engine::Collider2D*>(collider.Value());
    return found && Holds(*found);
}

} // namespace Qor::StateMachine::Conditions::Collider2D
