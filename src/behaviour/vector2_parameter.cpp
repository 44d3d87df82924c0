/*
 * Reads and writes a 2-vector held here or in a referenced parameter, with a write path that also
 * accepts a 3-vector target.
 */
#include "behaviour/vector2_parameter.h"

#include "behaviour/vector3_parameter.h"

#include <rttr/type.h>

namespace StateMachine {

Engine::Vector2 Vector2Parameter::Value() const
{
    return ReadStored<Vector2Parameter>(value, isConstant ? nullptr : ResolveReference().parameter,
                                        "a 2-vector parameter");
}

void Vector2Parameter::SetValue(const Engine::Vector2& newValue)
{
    value = newValue;
    if (isConstant)
        return;
    NamedParameter* resolved = ResolveReference().parameter;
    if (!resolved)
        return;
    ReferenceChainGuard guard;
    // Matches the exact type; any other target must pass as a 3-vector parameter, where (3, 4)
    // arrives as (3, 4, 0).
    if (rttr::type::get(*resolved) == rttr::type::get<Vector2Parameter>())
        static_cast<Vector2Parameter*>(resolved)->SetValue(newValue);
    else
        RequireKind<Vector3Parameter>(*resolved, "a 2- or 3-vector parameter").SetValue(Engine::Vector3(newValue));
}

} // namespace StateMachine
