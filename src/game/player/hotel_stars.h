/*
 * Hotel ratings whose number equals the star count, from 0 to 5.
 */
#pragma once

#include <cstdint>

namespace Mewsly {

enum class HotelStars : std::int32_t {
    ZeroStars = 0,
    OneStar = 1,
    TwoStars = 2,
    ThreeStars = 3,
    FourStars = 4,
    FiveStars = 5,
};

} // namespace Mewsly
