#pragma once

#include "game/player/cat_health_type.h"
#include "game/player/cat_toy_type.h"

#include <cstdint>

namespace Mewsly {

// The five needs of a cat, each 0 to 100, with its illness and its favourite toy. Part of
// the cat record's saved form.
struct CatProperties {
    std::int32_t wellBeing = 100;
    std::int32_t hygiene = 100;
    std::int32_t fun = 100;
    std::int32_t health = 100;
    std::int32_t energy = 100;
    CatHealthType healthStatus = CatHealthType::None;
    CatToyType favoriteToy = CatToyType::Teaser;
};

} // namespace Mewsly
