#pragma once

#include <cstdint>

namespace Mewsly {

// What a cat in the world is doing; stored as the last state of its record.
enum class CatState : std::int32_t {
    None = 0,
    CatBox = 1,
    Wander = 2,
    LeaveCatBox = 3,
    EnterCatBox = 4,
    MiniGameCatBox = 5,
    MiniGamePet = 6,
    MiniGameOutside = 7,
    MiniGameCare = 8,
    MiniGameMedical = 9,
    MiniGamePlay = 10,
};

} // namespace Mewsly
