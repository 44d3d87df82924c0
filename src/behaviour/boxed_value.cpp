#include "behaviour/boxed_value.h"

#include "engine/core/handle_types.h"

namespace StateMachine {

Engine::Object* RequireBoxedObject(const rttr::variant& value, std::string_view caller, const std::string& name)
{
    if (!value.is_valid() || value.is_type<std::nullptr_t>())
        return nullptr;
    if (const Engine::HandleTypeInfo* info = Engine::HandleTypes::Find(value.get_type()))
        return info->get(value);
    const rttr::type type = value.get_type();
    if (type.is_pointer() && type.get_raw_type().is_derived_from<Engine::Object>()) {
        bool ok = false;
        auto* object = value.convert<Engine::Object*>(&ok);
        if (ok)
            return object;
    }
    throw StateMachineError(std::string(caller) + ": '" + name + "' takes an engine object, not a " +
                            std::string(type.get_name()));
}

} // namespace StateMachine
