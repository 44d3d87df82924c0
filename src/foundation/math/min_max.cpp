/*
 * Draws random values from ranges, shifts and scales int ranges, and registers both range types
 * for reflection. Int amounts go through Wrapping and float amounts through Truncated, which is
 * why the two kinds of shift behave differently at the int limits.
 */
#include "foundation/math/min_max.h"

#include "engine/core/random.h"
#include "engine/reflection/registration.h"

#include <climits>
#include <cstdint>

namespace Qor::General {
namespace {

int Wrapping(int a, int b, bool add)
{
    // Unsigned arithmetic wraps, where signed overflow would be undefined: 2147483647 plus 1
    // becomes -2147483648.
    const auto ua = static_cast<std::uint32_t>(a);
    const auto ub = static_cast<std::uint32_t>(b);
    return static_cast<int>(add ? ua + ub : ua - ub);
}

int Truncated(float value) { return Engine::Mathf::SaturatingToInt(value); }

} // namespace

float MinMaxFloat::RandomRange() const { return Engine::Random::Range(min, max); }

int MinMaxInt::RandomRange(bool inclusive) const
{
    if (!inclusive || max < min)
        return Engine::Random::Range(min, max);
    if (max < INT_MAX)
        return Engine::Random::Range(min, max + 1);
    // [min, INT_MAX] has one value more than an exclusive bound can name.
    Engine::RandomSource& source = Engine::Random::Shared();
    // A min of 2147483645 gives a width of 3. The full int range has 2^32 values, which wraps to
    // 0, so any 32-bit draw will do.
    const std::uint32_t width = static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min) + 1u;
    const std::uint32_t offset = width == 0 ? source.NextUInt32() : source.NextBelow(width);
    // Added unsigned, so a negative min with a large offset wraps to the right int.
    return static_cast<int>(static_cast<std::uint32_t>(min) + offset);
}

MinMaxInt MinMaxInt::Scale(float f) const
{
    // {3, 5} scaled by 0.5 gives {1, 2}. Bounds beyond 16777216 in size may be rounded by the
    // float conversion.
    return {Truncated(static_cast<float>(min) * f), Truncated(static_cast<float>(max) * f)};
}

MinMaxInt operator+(MinMaxInt range, int amount) { return {Wrapping(range.min, amount, true), Wrapping(range.max, amount, true)}; }
MinMaxInt operator-(MinMaxInt range, int amount) { return {Wrapping(range.min, amount, false), Wrapping(range.max, amount, false)}; }

MinMaxInt operator+(MinMaxInt range, float amount)
{
    // Each bound is truncated on its own: {-2, 5} plus 0.5 gives {-1, 5}.
    return {Truncated(static_cast<float>(range.min) + amount), Truncated(static_cast<float>(range.max) + amount)};
}

MinMaxInt operator-(MinMaxInt range, float amount)
{
    return {Truncated(static_cast<float>(range.min) - amount), Truncated(static_cast<float>(range.max) - amount)};
}

} // namespace Qor::General

// Scenes and assets author the ranges as {"min": ..., "max": ...}.
RTTR_REGISTRATION
{
    using Engine::Reflection::Class;
    using namespace Qor::General;
    Class<MinMaxFloat>("Qor.General.MinMaxFloat").Field("min", &MinMaxFloat::min).Field("max", &MinMaxFloat::max);
    Class<MinMaxInt>("Qor.General.MinMaxInt").Field("min", &MinMaxInt::min).Field("max", &MinMaxInt::max);
}
