/*
 * Reads and writes an engine object through the cached reference, one step deep.
 */
#include "behaviour/object_parameter.h"

namespace StateMachine {

Engine::Object* ObjectParameter::Value() const
{
    // A constant skips the lookup; an unresolved reference falls back to its own value.
    return ReadStored<ObjectParameter>(value, isConstant ? nullptr : param.Get(*this).parameter,
                                       "an object parameter")
        .Get();
}

void ObjectParameter::SetValue(Engine::Object* newValue)
{
    WriteStored<ObjectParameter>(value, Engine::Handle<Engine::Object>(newValue),
                                 isConstant ? nullptr : param.Get(*this).parameter, "an object parameter");
}

} // namespace StateMachine
