/*
 * Reads and writes a 3-vector held here or in a referenced parameter, converting when the target
 * is a 2-vector. Both directions go through Target, which checks a global reference before any
 * conversion.
 */
#include "behaviour/vector3_parameter.h"

#include "behaviour/vector2_parameter.h"

namespace StateMachine {

NamedParameter* Vector3Parameter::Target() const
{
    const Resolved resolved = param.Get(*this);
    if (resolved.parameter && resolved.global)
        RequireKind<Vector3Parameter>(*resolved.parameter, "a global 3-vector parameter");
    return resolved.parameter;
}

Engine::Vector3 Vector3Parameter::Value() const
{
    if (isConstant)
        return value;
    NamedParameter* resolved = Target();
    // The cast gives null for an unresolved reference too, which then takes the ordinary path
    // below.
    if (auto* flat = dynamic_cast<Vector2Parameter*>(resolved)) {
        ReferenceChainGuard guard;
        return Engine::Vector3(flat->Value());
    }
    return ReadStored<Vector3Parameter>(value, resolved, "a 2- or 3-vector parameter");
}

void Vector3Parameter::SetValue(const Engine::Vector3& newValue)
{
    value = newValue;
    if (isConstant)
        return;
    NamedParameter* resolved = Target();
    if (auto* flat = dynamic_cast<Vector2Parameter*>(resolved)) {
        ReferenceChainGuard guard;
        flat->SetValue(Engine::Vector2(newValue));
    } else if (resolved) {
        // Writes the target's field directly, so a reference held by that target is not followed;
        // the 2-vector branch calls SetValue, which does follow one.
        RequireKind<Vector3Parameter>(*resolved, "a 2- or 3-vector parameter").value = newValue;
    }
}

} // namespace StateMachine
