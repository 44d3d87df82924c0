/*
 * Reads and writes an arbitrary variant through the shared stored-value helpers, passing them null
 * as the target when the parameter is constant, so that no lookup takes place.
 */
#include "behaviour/system_object_parameter.h"

namespace StateMachine {

rttr::variant SystemObjectParameter::Value() const
{
    return ReadStored<SystemObjectParameter>(value, isConstant ? nullptr : ResolveReference().parameter,
                                             "a system-object parameter");
}

void SystemObjectParameter::SetValue(const rttr::variant& newValue)
{
    WriteStored<SystemObjectParameter>(value, newValue, isConstant ? nullptr : ResolveReference().parameter,
                                       "a system-object parameter");
}

} // namespace StateMachine
