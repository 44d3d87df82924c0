#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>

namespace Engine {

// A seedable pseudo-random source: xoshiro128** seeded through splitmix64. Both are
// defined bit for bit, so one seed gives one sequence on every platform and compiler.
// Code that draws takes a RandomSource& so that tests can hand it a seeded one.
// Not for secrets: Guid draws from the operating system instead.
class RandomSource {
public:
    explicit RandomSource(int seed = 0) { InitState(seed); }

    void InitState(int seed);

    std::uint32_t NextUInt32();
    // Uniform in [0, bound), without modulo bias; 0 when bound is 0.
    std::uint32_t NextBelow(std::uint32_t bound);

    // Uniform in [0, 1], both ends included.
    float Value();
    // Uniform in [min, maxExclusive); min when maxExclusive <= min.
    int Range(int min, int maxExclusive);
    // Uniform between the bounds, both included, in whichever order they are given.
    float Range(float min, float maxInclusive);

    // Uniform by area or volume. Drawn by rejection, with no trigonometry, so the
    // results do not depend on the maths library either.
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    // A unit quaternion from a normalized point of the 4-cube: quick, slightly biased
    // towards the cube's corners.
    Quaternion Rotation();
    // A unit quaternion uniform over all rotations.
    Quaternion RotationUniform();

    // Fisher–Yates: from the back, each element swaps with one drawn from [0, n).
    template <std::ranges::random_access_range R>
    void Shuffle(R&& items)
    {
        auto first = std::ranges::begin(items);
        const auto size = std::ranges::distance(items);
        if (static_cast<std::uint64_t>(size) > UINT32_MAX)
            throw std::length_error("RandomSource::Shuffle: more than 2^32 - 1 elements");
        for (auto n = static_cast<std::uint32_t>(size); n > 1;) {
            const std::uint32_t j = NextBelow(n);
            --n;
            std::ranges::iter_swap(first + j, first + n);
        }
    }

private:
    Quaternion NormalizedQuaternion(bool insideBallOnly);

    std::uint32_t state_[4] = {};
};

// The process-wide source, drawn from on the main thread. It starts from an unpredictable
// seed; InitState makes it repeat.
class Random {
public:
    static RandomSource& Shared();

    static void InitState(int seed) { Shared().InitState(seed); }
    static float value() { return Shared().Value(); }
    static int Range(int min, int maxExclusive) { return Shared().Range(min, maxExclusive); }
    static float Range(float min, float maxInclusive) { return Shared().Range(min, maxInclusive); }
    static Vector2 insideUnitCircle() { return Shared().InsideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Shared().InsideUnitSphere(); }
    static Vector3 onUnitSphere() { return Shared().OnUnitSphere(); }
    static Quaternion rotation() { return Shared().Rotation(); }
    static Quaternion rotationUniform() { return Shared().RotationUniform(); }
    template <std::ranges::random_access_range R>
    static void Shuffle(R&& items)
    {
        Shared().Shuffle(items);
    }
};

} // namespace Engine
