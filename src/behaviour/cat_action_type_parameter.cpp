/*
 * A constant uses its own `value`; otherwise reads go through a getter bound to the cached
 * referenced parameter, and writes hand that parameter to WriteStored.
 */
#include "behaviour/cat_action_type_parameter.h"

namespace StateMachine {

Mewsly::CatActionType CatActionTypeParameter::Value() const
{
    if (isConstant)
        return value;
    NamedParameter* resolved = param.Get(*this).parameter;
    // Without a referenced parameter, or when the getter cannot be bound to it, the own `value` is
    // the answer.
    if (!resolved ||
        !getterDelegate.Bind<CatActionTypeParameter>(*this, *resolved, "a cat-action parameter",
                                                     [](CatActionTypeParameter& r) { return [&r] { return r.Value(); }; }))
        return value;
    // The getter calls the other parameter's Value(), which may follow a further reference, so the
    // guard has to live until that call returns.
    ReferenceChainGuard guard;
    return getterDelegate();
}

void CatActionTypeParameter::SetValue(Mewsly::CatActionType newValue)
{
    WriteStored<CatActionTypeParameter>(value, newValue, isConstant ? nullptr : param.Get(*this).parameter,
                                        "a cat-action parameter");
}

} // namespace StateMachine
