#pragma once

#include "game/player/cat_property_type.h"

#include <cstdint>

namespace Mewsly {

// The target value of one targeted need.
struct MissionTargetMapping {
    CatPropertyType target = CatPropertyType::Unknown;
    std::int32_t value = 0;
};

} // namespace Mewsly
