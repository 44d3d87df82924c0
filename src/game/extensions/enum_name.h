#pragma once

#include "engine/reflection/registry.h"

#include <rttr/type>

#include <cstdint>
#include <string>
#include <type_traits>

namespace Mewsly {

// The registered name of an enumeration value; its number as text when the value has no
// name (a combination of flags, or a value from damaged data).
template <class E>
std::string EnumName(E value)
{
    static_assert(std::is_enum_v<E>);
    const Engine::Reflection::EnumInfo* info = Engine::Reflection::FindEnum(rttr::type::get<E>());
    const Engine::Reflection::EnumMember* member = info ? info->Find(static_cast<std::int64_t>(value)) : nullptr;
    return member ? member->name : std::to_string(static_cast<std::int64_t>(value));
}

} // namespace Mewsly
