/*
 * Serves a string from the parameter's own field or, for a reference, through delegates bound to
 * the resolved parameter's accessors, so a target that is itself a reference is followed in turn.
 */
#include "behaviour/string_parameter.h"

namespace StateMachine {

std::string StringParameter::Value() const
{
    if (isConstant)
        return value;
    NamedParameter* resolved = param.Get(*this).parameter;
    if (!resolved || !getterDelegate.Bind<StringParameter>(*this, *resolved, "a string parameter",
                                                          [](StringParameter& r) { return [&r] { return r.Value(); }; }))
        return value;
    ReferenceChainGuard guard;
    return getterDelegate();
}

void StringParameter::SetValue(const std::string& newValue)
{
    // Stored before the reference is tried, so the own field holds the last text written even when
    // nothing resolves.
    value = newValue;
    if (isConstant)
        return;
    NamedParameter* resolved = param.Get(*this).parameter;
    if (!resolved ||
        !setterDelegate.Bind<StringParameter>(*this, *resolved, "a string parameter", [](StringParameter& r) {
            return [&r](const std::string& text) { r.SetValue(text); };
        }))
        return;
    ReferenceChainGuard guard;
    setterDelegate(newValue);
}

} // namespace StateMachine
