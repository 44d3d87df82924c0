#pragma once

#include <cstdint>

namespace Mewsly {

// The kinds of mission, as flags: a mission asset allows a set, its record has one.
enum class MissionType : std::int32_t {
    Wellbeing = 1,
    Excitement = 2,
    Wellgroomed = 4,
    Deluxe = 8,
    HealthFamily = 16,
    HealthAstray = 32,
    HealthFate = 64,
    Random = 128,
};

constexpr MissionType operator|(MissionType a, MissionType b)
{
    return static_cast<MissionType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

} // namespace Mewsly
