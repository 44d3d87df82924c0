#pragma once

#include "game/player/cat_property_type.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace Mewsly {
class CatRecord;
}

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

    // Adds each entry's value to its need of the record through the need setters, in
    // order; entries of any other target change nothing. Then onCompleted runs: the cat's
    // display of the changes (display, favorite) is not built yet.
    static void ApplyValuesToCat(CatRecord& record, const MiniGameCatPropertiesChange& value, bool display,
                                 bool favorite, const std::function<void()>& onCompleted = {});
};

} // namespace Mewsly::MiniGames
