/*
 * Passes the parameter's own `value` to the shared read and write helpers, along with the
 * referenced parameter, or null for a constant.
 */
#include "behaviour/color_parameter.h"

namespace StateMachine {

Engine::Color ColorParameter::Value() const
{
    // A constant never calls ResolveReference, so it needs no reference to exist.
    return ReadStored<ColorParameter>(value, isConstant ? nullptr : ResolveReference().parameter,
                                      "a colour parameter");
}

void ColorParameter::SetValue(const Engine::Color& newValue)
{
    WriteStored<ColorParameter>(value, newValue, isConstant ? nullptr : ResolveReference().parameter,
                                "a colour parameter");
}

} // namespace StateMachine
