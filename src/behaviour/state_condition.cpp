/*
 * Ties a condition and its parameter fields to one executing machine, destroys the parameters
 * ahead of the condition itself, and adds the hidden flag without losing flags already set.
 */
#include "behaviour/state_condition.h"

#include "behaviour/parameter_fields.h"
#include "behaviour/state_machine.h"

namespace StateMachine::Condition {

void StateCondition::Initialize(::StateMachine::StateMachine* machine)
{
    stateMachine = machine;
    BindParameterFields(*this, machine);
}

void StateCondition::DeleteConditon()
{
    DestroyParameterFields(*this);
    DestroyImmediate(this);
}

void StateCondition::OnEnable() { SetHideFlags(hideFlags() | Engine::HideInHierarchy); }

} // namespace StateMachine::Condition
