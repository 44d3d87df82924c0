/*
 * Hands out shared lists, creating one on first read, and stores writes both here and in the
 * referenced parameter.
 */
#include "behaviour/list_parameter.h"

namespace StateMachine {
namespace {

// Fills the caller's slot itself, so the new list stays in the parameter.
const std::shared_ptr<ParameterList>& EnsureList(std::shared_ptr<ParameterList>& list)
{
    if (!list)
        list = std::make_shared<ParameterList>();
    return list;
}

} // namespace

std::shared_ptr<ParameterList> ListParameter::Value() const
{
    // A const read may have to create the missing list.
    auto& self = const_cast<ListParameter&>(*this);
    NamedParameter* resolved = isConstant ? nullptr : ResolveReference().parameter;
    if (!resolved)
        return EnsureList(self.value);
    return EnsureList(RequireKind<ListParameter>(*resolved, "a list parameter").value);
}

void ListParameter::SetValue(std::shared_ptr<ParameterList> newValue)
{
    // Both parameters then share one list, not copies.
    WriteStored<ListParameter>(value, newValue, isConstant ? nullptr : ResolveReference().parameter,
                               "a list parameter");
}

} // namespace StateMachine
