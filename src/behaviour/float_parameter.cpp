/*
 * Reads and writes a float that is held here or in another parameter. A constant uses its own
 * field; a reference is resolved through param, and the target's kind, int or float, picks the
 * path. The own value is also the fallback while the reference leads nowhere.
 */
#include "behaviour/float_parameter.h"

#include "behaviour/int_parameter.h"
#include "behaviour/state_machine_error.h"
#include "engine/math/mathf.h"

#include <fmt/format.h>

namespace StateMachine {

float FloatParameter::Value() const
{
    if (isConstant)
        return value;
    NamedParameter* resolved = param.Get(*this).parameter;
    if (!resolved)
        return value;
    if (asInt_.As(*resolved)) {
        if (!getterDelegateInt.Bind<IntParameter>(*this, *resolved, "an int parameter",
                                                  [](IntParameter& r) { return [&r] { return r.Value(); }; }))
            return value;
        // The target may itself be a reference, so its Value can lead on to further parameters;
        // the guard lives through that call.
        ReferenceChainGuard guard;
        return static_cast<float>(getterDelegateInt());
    }
    if (!getterDelegateFloat.Bind<FloatParameter>(*this, *resolved, "a float parameter",
                                                  [](FloatParameter& r) { return [&r] { return r.Value(); }; }))
        return value;
    ReferenceChainGuard guard;
    return getterDelegateFloat();
}

void FloatParameter::SetValue(float newValue)
{
    // Stored for a reference too, so a later read that cannot resolve returns the last value set.
    value = newValue;
    if (isConstant)
        return;
    NamedParameter* resolved = param.Get(*this).parameter;
    if (!resolved)
        return;
    if (IntParameter* integer = asInt_.As(*resolved)) {
        // 2.5 is stored as 2 and 3.5 as 4. 3e9 does not fit a 32-bit int and throws, with the int
        // parameter untouched but the own value already changed.
        const std::optional<int> rounded = Engine::Mathf::CheckedToInt(Engine::Mathf::Round(newValue));
        if (!rounded)
            throw StateMachineError(fmt::format("Parameter '{}' cannot store {} in the int parameter '{}': overflow",
                                                parameterName, newValue, reference));
        ReferenceChainGuard guard;
        integer->SetValue(*rounded);
        return;
    }
    FloatParameter* target = asFloat_.As(*resolved);
    if (!target)
        ThrowMismatch(*resolved, "a float parameter");
    target->value = newValue;
}

} // namespace StateMachine
