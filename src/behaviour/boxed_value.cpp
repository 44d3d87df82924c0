/*
 * Turns the nullopt of UnboxObject into an exception that names the caller, the parameter and the
 * type found.
 */
#include "behaviour/boxed_value.h"

#include "behaviour/boxed_object.h"

namespace StateMachine {

Engine::Object* RequireBoxedObject(const rttr::variant& value, std::string_view caller, const std::string& name)
{
    // Tests the optional, not the pointer, so an empty value returns null instead of throwing.
    if (const std::optional<Engine::Object*> object = UnboxObject(value))
        return *object;
    throw StateMachineError(std::string(caller) + ": '" + name + "' takes an engine object, not a " +
                            std::string(value.get_type().get_name()));
}

} // namespace StateMachine
