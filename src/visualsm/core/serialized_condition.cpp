/*
 * Ties a condition to its owning transition, reaches the controller through it, and hands both
 * parameter queries to ParameterFields.
 */
#include "visualsm/core/serialized_condition.h"

#include "visualsm/core/parameter_fields.h"
#include "visualsm/core/state_machine_transition.h"

namespace Qor::StateMachine::Conditions {

Graphs::GraphController* SerializedCondition::Controller() const
{
    StateMachine::SerializedTransition* transition = Parent();
    return transition ? transition->Controller() : nullptr;
}

StateMachine::SerializedTransition* SerializedCondition::Parent() const
{
    // The handle accepts any engine object, so the type is checked here: a parent that is not a
    // transition gives null, and Controller then returns null as well.
    return dynamic_cast<StateMachine::SerializedTransition*>(parent.Get());
}

SerializedCondition* SerializedCondition::Instantiate(Engine::Object* newParent, std::uint32_t hideFlags)
{
    SerializedCondition* clone = Graphs::CloneGraphObject(this, hideFlags);
    // Any object is stored without a check; a wrong type shows up only later, when Parent returns
    // null.
    clone->parent = newParent;
    return clone;
}

void SerializedCondition::CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list)
{
    ParameterFields::Collect(*this, list);
}

bool SerializedCondition::IsUsingParameter(const std::string& parameterName)
{
    return ParameterFields::Uses(*this, parameterName);
}

void SerializedCondition::OnEnable()
{
    AbstractGraphObject::OnEnable();
    SetHideFlags(Engine::HideInHierarchy);
}

} // namespace Qor::StateMachine::Conditions
