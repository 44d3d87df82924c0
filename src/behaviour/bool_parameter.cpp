/*
 * Reads and writes through shared helpers that get the referenced parameter, or null for a
 * constant, whose reference is then not looked up.
 */
#include "behaviour/bool_parameter.h"

namespace StateMachine {

bool BoolParameter::Value() const
{
    return ReadStored<BoolParameter>(value, isConstant ? nullptr : ResolveReference().parameter, "a bool parameter");
}

void BoolParameter::SetValue(bool newValue)
{
    WriteStored<BoolParameter>(value, newValue, isConstant ? nullptr : ResolveReference().parameter,
                               "a bool parameter");
}

} // namespace StateMachine
