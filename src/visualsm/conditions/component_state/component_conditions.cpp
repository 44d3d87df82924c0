/*
 * Resolves the referenced object as a script component and passes it to the derived condition's
 * Holds, treating a missing one as a pass.
 */
#include "visualsm/conditions/component_state/component_conditions.h"

namespace Qor::StateMachine::Conditions::Component {

bool AbstractComponentCondition::Validate()
{
    const auto* found = dynamic_cast<const Engine::ScriptComponent*>(component.Value());
    // Note the || where the collider tests have &&: with no component the answer is true whatever
    // the flag says. Changing it would block transitions that now go through.
    return !found || Holds(*found);
}

} // namespace Qor::StateMachine::Conditions::Component
