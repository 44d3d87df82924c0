#pragma once

#include <cstdint>

namespace Mewsly {

// The needs of a cat, as flags: a mission targets a set of them, a change names one.
enum class CatPropertyType : std::int32_t {
    Unknown = 0,
    WellBeing = 1,
    Hygiene = 2,
    Fun = 4,
    Health = 8,
    Energy = 16,
};

constexpr CatPropertyType operator|(CatPropertyType a, CatPropertyType b)
{
    return static_cast<CatPropertyType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// True when every flag of `flags` is in `set`; so always for Unknown.
constexpr bool HasAllFlags(CatPropertyType set, CatPropertyType flags)
{
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flags)) == static_cast<std::int32_t>(flags);
}

} // namespace Mewsly
