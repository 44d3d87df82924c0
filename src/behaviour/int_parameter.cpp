/*
 * Reads and writes an int either in place or through the parameter its reference resolves to.
 * Reads follow a chain of references, while a write into another int parameter stops at that
 * parameter's stored value.
 */
#include "behaviour/int_parameter.h"

#include "behaviour/float_parameter.h"

#include <rttr/type.h>

namespace StateMachine {

std::int32_t IntParameter::Value() const
{
    if (isConstant)
        return value;
    NamedParameter* resolved = param.Get(*this).parameter;
    if (!resolved || !getterDelegateInt.Bind<IntParameter>(*this, *resolved, "an int parameter",
                                                          [](IntParameter& r) { return [&r] { return r.Value(); }; }))
        return value;
    // The getter calls Value() on the target, which may be a reference too; the guard bounds that
    // recursion.
    ReferenceChainGuard guard;
    return getterDelegateInt();
}

void IntParameter::SetValue(std::int32_t newValue)
{
    // Stored before resolving, so the own value is updated even if the target is missing or of the
    // wrong kind.
    value = newValue;
    if (isConstant)
        return;
    NamedParameter* resolved = param.Get(*this).parameter;
    if (!resolved)
        return;
    // Into a float parameter the write goes on through that parameter's own reference.
    if (rttr::type::get(*resolved) == rttr::type::get<FloatParameter>()) {
        ReferenceChainGuard guard;
        static_cast<FloatParameter*>(resolved)->SetValue(static_cast<float>(newValue));
        return;
    }
    RequireKind<IntParameter>(*resolved, "an int parameter").value = newValue;
}

} // namespace StateMachine
