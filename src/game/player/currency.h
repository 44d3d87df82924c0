#pragma once

#include <cstdint>

namespace Mewsly {

// The currency a purchase is paid in.
enum class Currency : std::int32_t { Coins = 1, Diamonds = 2 };

} // namespace Mewsly
