#pragma once

#include "game/player/cat_property_type.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace Mewsly::MiniGames {

// Need changes applied to a cat in one step, in order: each entry adds its value to one need.
struct MiniGameCatPropertiesChange {
    struct Data {
        CatPropertyType target = CatPropertyType::Unknown;
        std::int32_t value = 0;
    };

    std::vector<Data> data;

    MiniGameCatPropertiesChange() = default;
    MiniGameCatPropertiesChange(std::initializer_list<Data> entries) : data(entries) {}

    // The value of the first entry for exactly that need; 0 without one.
    std::int32_t GetValue(CatPropertyType type) const;
    // Sets the first entry for exactly that need; without one, nothing changes.
    void SetValue(CatPropertyType type, std::int32_t value);
};

} // namespace Mewsly::MiniGames
