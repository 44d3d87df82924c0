#pragma once

#include "engine/math/mathf.h"

namespace Qor::General {

// An authored float range. The bounds are kept as given; nothing orders them.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float min, float max) : min(min), max(max) {}

    // Uniform between the bounds, both included, from the engine's shared source.
    float RandomRange() const;
    constexpr float Lerp(float t) const { return min + (max - min) * Engine::Mathf::Clamp01(t); }
    constexpr float Clamp(float value) const { return Engine::Mathf::Clamp(value, min, max); }
    constexpr bool InsideRange(float value, bool exclusive) const
    {
        return exclusive ? min < value && value < max : min <= value && value <= max;
    }
    constexpr MinMaxFloat Scale(float f) const { return {min * f, max * f}; }

    friend constexpr MinMaxFloat operator+(MinMaxFloat range, float amount) { return {range.min + amount, range.max + amount}; }
    friend constexpr MinMaxFloat operator-(MinMaxFloat range, float amount) { return {range.min - amount, range.max - amount}; }
    friend constexpr bool operator==(const MinMaxFloat&, const MinMaxFloat&) = default;
};

// An authored int range. Shifts by an int wrap around in 32 bits; results in float are
// truncated toward zero and saturate at the int limits.
struct MinMaxInt {
    int min = 0;
    int max = 0;

    constexpr MinMaxInt() = default;
    constexpr MinMaxInt(int min, int max) : min(min), max(max) {}

    // Uniform in [min, max), or [min, max] when inclusive; min for an empty range.
    int RandomRange(bool inclusive) const;
    constexpr bool InsideRange(int value, bool exclusive) const
    {
        return exclusive ? min < value && value < max : min <= value && value <= max;
    }
    MinMaxInt Scale(float f) const;

    friend MinMaxInt operator+(MinMaxInt range, int amount);
    friend MinMaxInt operator-(MinMaxInt range, int amount);
    friend MinMaxInt operator+(MinMaxInt range, float amount);
    friend MinMaxInt operator-(MinMaxInt range, float amount);
    friend constexpr bool operator==(const MinMaxInt&, const MinMaxInt&) = default;
};

} // namespace Qor::General
