#pragma once

namespace Mewsly {

// The hotel's rank, which gates missions and items.
enum class HotelStars : int { ZeroStars = 0, OneStar = 1, TwoStars = 2, ThreeStars = 3, FourStars = 4, FiveStars = 5 };

} // namespace Mewsly
