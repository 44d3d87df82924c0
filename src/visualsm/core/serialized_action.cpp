/*
 * Ties an action to the state that owns it, reaches the controller through that state, and hands
 * both parameter queries to ParameterFields with itself as the subject.
 */
#include "visualsm/core/serialized_action.h"

#include "visualsm/core/parameter_fields.h"
#include "visualsm/core/serialized_state.h"

namespace Qor::StateMachine {

Graphs::GraphController* SerializedAction::Controller() const
{
    SerializedState* state = parent.Get();
    return state ? state->Controller() : nullptr;
}

SerializedState* SerializedAction::Parent() const
{
    return parent.Get();
}

SerializedAction* SerializedAction::Instantiate(SerializedState* newParent, std::uint32_t hideFlags)
{
    // The parent is set after the copy, so the clone belongs to the state passed in, whichever
    // state owns this action.
    SerializedAction* clone = Graphs::CloneGraphObject(this, hideFlags);
    clone->parent = newParent;
    return clone;
}

void SerializedAction::CollectObjectsUsingParameters(std::vector<Parameters::AbstractParameter*>& list)
{
    ParameterFields::Collect(*this, list);
}

bool SerializedAction::IsUsingParameter(const std::string& parameterName)
{
    return ParameterFields::Uses(*this, parameterName);
}

} // namespace Qor::StateMachine
