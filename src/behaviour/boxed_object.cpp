/*
 * Tests a variant for emptiness, then for a registered handle type, then for a raw object pointer.
 */
#include "behaviour/boxed_object.h"

#include "engine/core/handle_types.h"

#include <cstddef>

namespace StateMachine {

std::optional<Engine::Object*> UnboxObject(const rttr::variant& value)
{
    // This nullptr becomes an optional that holds a null object, which callers must tell apart
    // from nullopt.
    if (!value.is_valid() || value.is_type<std::nullptr_t>())
        return nullptr;
    if (const Engine::HandleTypeInfo* info = Engine::HandleTypes::Find(value.get_type()))
        return info->get(value);
    const rttr::type type = value.get_type();
    if (type.is_pointer() && type.get_raw_type().is_derived_from<Engine::Object>()) {
        bool ok = false;
        // Converts a pointer to a derived class to its Object base.
        auto* object = value.convert<Engine::Object*>(&ok);
        if (ok)
            return object;
    }
    return std::nullopt;
}

} // namespace StateMachine
