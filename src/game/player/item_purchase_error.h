#pragma once

#include <cstdint>

namespace Mewsly {

// Why a purchase was refused, as flags; None when the item was bought.
enum class ItemPurchaseError : std::int32_t {
    None = 0,
    NotEnoughCredits = 1,
    OwnsItem = 2,
    TargetLevelToLow = 4,
};

constexpr ItemPurchaseError operator|(ItemPurchaseError a, ItemPurchaseError b)
{
    return static_cast<ItemPurchaseError>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ItemPurchaseError& operator|=(ItemPurchaseError& a, ItemPurchaseError b) { return a = a | b; }

} // namespace Mewsly
