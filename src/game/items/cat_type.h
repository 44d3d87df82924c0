/*
 * Gives each cat race its own bit: a mask of 5 shares a flag with MainCoon and AmericanShorthair,
 * while Unknown, being 0, shares none.
 */
#pragma once

namespace Mewsly {

// The cat races (flags).
enum class CatType : int {
    Unknown = 0,
    MainCoon = 1,
    BritishShorthair = 2,
    AmericanShorthair = 4,
    Ragdoll = 8,
    NorwegianForestCat = 16,
    Burmese = 32,
    Siam = 64
};

constexpr bool SharesFlag(CatType a, CatType b) { return (static_cast<int>(a) & static_cast<int>(b)) != 0; }

} // namespace Mewsly
