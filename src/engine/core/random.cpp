#include "engine/core/random.h"

#include <bit>
#include <cmath>
#include <random>

namespace Engine {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9e3779b97f4a7c15);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

} // namespace

void RandomSource::InitState(int seed)
{
    // Two distinct splitmix64 outputs are never both zero, so the state never is.
    std::uint64_t x = static_cast<std::uint32_t>(seed);
    const std::uint64_t a = SplitMix64(x);
    const std::uint64_t b = SplitMix64(x);
    state_[0] = static_cast<std::uint32_t>(a);
    state_[1] = static_cast<std::uint32_t>(a >> 32);
    state_[2] = static_cast<std::uint32_t>(b);
    state_[3] = static_cast<std::uint32_t>(b >> 32);
}

std::uint32_t RandomSource::NextUInt32()
{
    std::uint32_t* s = state_;
    const std::uint32_t result = std::rotl(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = std::rotl(s[3], 11);
    return result;
}

std::uint32_t RandomSource::NextBelow(std::uint32_t bound)
{
    if (bound == 0)
        return 0;
    // Lemire's multiply-shift; draws whose low word falls below 2^32 mod bound are
    // redrawn, which removes the bias.
    std::uint64_t product = std::uint64_t{NextUInt32()} * bound;
    if (static_cast<std::uint32_t>(product) < bound) {
        const std::uint32_t threshold = (0u - bound) % bound;
        while (static_cast<std::uint32_t>(product) < threshold)
            product = std::uint64_t{NextUInt32()} * bound;
    }
    return static_cast<std::uint32_t>(product >> 32);
}

float RandomSource::Value()
{
    // 24 bits fill a float's mantissa; dividing by 2^24 - 1 reaches 1 exactly.
    return static_cast<float>(NextUInt32() >> 8) / 16'777'215.0f;
}

int RandomSource::Range(int min, int maxExclusive)
{
    if (maxExclusive <= min)
        return min;
    // Unsigned, since the width of the range may exceed INT_MAX.
    const std::uint32_t width = static_cast<std::uint32_t>(maxExclusive) - static_cast<std::uint32_t>(min);
    return static_cast<int>(static_cast<std::uint32_t>(min) + NextBelow(width));
}

float RandomSource::Range(float min, float maxInclusive)
{
    // In double the width cannot overflow and the ends are met exactly once rounded back.
    const double t = Value();
    return static_cast<float>(min + (static_cast<double>(maxInclusive) - min) * t);
}

Vector2 RandomSource::InsideUnitCircle()
{
    for (;;) {
        const float x = Range(-1.0f, 1.0f);
        const float y = Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f)
            return {x, y};
    }
}

Vector3 RandomSource::InsideUnitSphere()
{
    for (;;) {
        // Separate declarations fix the order of the draws; function arguments would not.
        const float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f);
        if (x * x + y * y + z * z <= 1.0f)
            return {x, y, z};
    }
}

Vector3 RandomSource::OnUnitSphere()
{
    // Directions of points uniform in a shell are uniform; the inner bound keeps the
    // division well conditioned.
    for (;;) {
        const Vector3 v = InsideUnitSphere();
        const float lengthSquared = v.SqrMagnitude();
        if (lengthSquared >= 1e-4f) {
            const float length = std::sqrt(lengthSquared);
            return {v.x / length, v.y / length, v.z / length};
        }
    }
}

Quaternion RandomSource::Rotation() { return NormalizedQuaternion(false); }

Quaternion RandomSource::RotationUniform() { return NormalizedQuaternion(true); }

Quaternion RandomSource::NormalizedQuaternion(bool insideBallOnly)
{
    // Points uniform in the 4-ball give directions uniform on the 3-sphere of unit
    // quaternions, which is the uniform distribution of rotations. The whole cube is
    // quicker to draw from but favours its corners.
    for (;;) {
        const float x = Range(-1.0f, 1.0f), y = Range(-1.0f, 1.0f), z = Range(-1.0f, 1.0f), w = Range(-1.0f, 1.0f);
        const float lengthSquared = x * x + y * y + z * z + w * w;
        if (lengthSquared >= 1e-4f && (!insideBallOnly || lengthSquared <= 1.0f)) {
            const float length = std::sqrt(lengthSquared);
            return {x / length, y / length, z / length, w / length};
        }
    }
}

RandomSource& Random::Shared()
{
    static RandomSource source(static_cast<int>(std::random_device{}()));
    return source;
}

} // namespace Engine
