/*
 * Ties an action and its parameter fields to one executing machine, and tears them down parameters
 * first, while the action can still be inspected for its fields.
 */
#include "behaviour/state_action.h"

#include "behaviour/parameter_fields.h"
#include "behaviour/state_machine.h"

namespace StateMachine::Action {

void StateAction::Initialize(::StateMachine::StateMachine* machine)
{
    stateMachine = machine;
    BindParameterFields(*this, machine);
}

void StateAction::DeleteAction()
{
    DestroyParameterFields(*this);
    DestroyImmediate(this);
}

} // namespace StateMachine::Action
