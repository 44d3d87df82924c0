#pragma once

namespace Mewsly {

// The tabs of the decoration shops.
enum class ItemCategory : int { First = 0, Second = 1, Third = 2, Fourth = 3, Fifth = 4, None = 5 };

} // namespace Mewsly
