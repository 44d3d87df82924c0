/*
 * Turns a DefaultReference into text through the reflection registry, giving an empty string when
 * the enumeration or the value is not registered.
 */
#include "behaviour/default_reference.h"

#include "engine/reflection/registry.h"

#include <rttr/type.h>

namespace StateMachine {

std::string DefaultReferenceName(DefaultReference value)
{
    const auto* info = Engine::Reflection::FindEnum(rttr::type::get<DefaultReference>());
    const auto* member = info ? info->Find(static_cast<std::int64_t>(value)) : nullptr;
    return member ? member->name : std::string();
}

} // namespace StateMachine
