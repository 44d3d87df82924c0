#pragma once

#include <cstdint>

namespace Mewsly {

// The action a cat in the world shows; None while idle.
enum class CatActionType : std::int32_t {
    None = 0,
    Sit = 1,
    Sleep = 2,
    StretchYawn = 3,
    ShakeLegs = 4,
    LayBack = 5,
    LayBelly = 6,
    LaySide = 7,
    ShakeBody = 8,
    ScareJump = 9,
    ScareJump2 = 10,
    GroomingLeft = 11,
    GroomingRight = 12,
    GroomingPrivate = 13,
    GroomingExtra = 14,
    Eat = 15,
    Drink = 16,
};

} // namespace Mewsly
