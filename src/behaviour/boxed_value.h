#pragma once

#include "behaviour/state_machine_error.h"
#include "engine/core/object.h"

#include <rttr/type.h>
#include <rttr/variant.h>

#include <string>
#include <string_view>

namespace StateMachine {

// The value boxed in `value`, which must be exactly a V (an int is no float); otherwise a
// StateMachineError "<caller>: '<name>' takes a <V>, not a <type>".
template <class V>
const V& RequireBoxed(const rttr::variant& value, std::string_view caller, const std::string& name)
{
    if (!value.is_type<V>())
        throw StateMachineError(std::string(caller) + ": '" + name + "' takes a " +
                                std::string(rttr::type::get<V>().get_name()) + ", not a " +
                                std::string(value.get_type().get_name()));
    return value.get_value<V>();
}

// The engine object boxed in `value` (a handle or an object pointer); null for no value.
// Anything else is a StateMachineError as above.
Engine::Object* RequireBoxedObject(const rttr::variant& value, std::string_view caller, const std::string& name);

} // namespace StateMachine
