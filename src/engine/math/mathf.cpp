/*
 * Scalar helpers for tolerant comparison, wrapping, angles, stepping, smoothing, int conversion
 * and powers of two. The angle functions all go through DeltaAngle, which rests on Repeat, so they
 * take the shorter way round.
 */
#include "engine/math/mathf.h"

#include <climits>

namespace Engine::Mathf {

bool Approximately(float a, float b)
{
    // The tolerance grows with the larger value, about 0.001 at 1000. Against 0 it shrinks with
    // the other value, so only a few denormal steps pass.
    return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

// floor makes negative input wrap upwards: -1 with length 5 gives -1 + 5 = 4.
float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length)
{
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

// The result is not wrapped: 350 to 10 at t = 0.5 gives 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowards(float current, float target, float maxDelta)
{
    // Stops at the target instead of passing it. A negative maxDelta moves away from it.
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime)
{
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) for the decay over this step: x = 1 gives about 0.368.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * k;
    float output = goal + (change + temp) * k;
    // The step went past the target, so it is snapped there and stopped to prevent oscillation.
    if ((target - current) * (output - target) > 0.0f) {
        output = target;
        currentVelocity = 0.0f;
    }
    return output;
}

int SaturatingToInt(float f)
{
    if (std::isnan(f))
        return 0;
    // 2^31 is exact in float; every float below it (and at or above -2^31) converts without overflow.
    if (f >= 2147483648.0f)
        return INT_MAX;
    if (f < -2147483648.0f)
        return INT_MIN;
    return static_cast<int>(f);
}

std::optional<int> CheckedToInt(float f)
{
    if (!(f >= -2147483648.0f && f < 2147483648.0f))
        return std::nullopt;
    return static_cast<int>(f);
}

int NextPowerOfTwo(int value)
{
    if (value <= 1)
        return value < 1 ? 0 : 1;
    if (value > (1 << 30))
        return 1 << 30;
    // Subtracting 1 first keeps exact powers unchanged. The shifts then fill the bits below the
    // top one: 5 becomes 4, then 7, then 8.
    unsigned v = static_cast<unsigned>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int>(v + 1u);
}

int ClosestPowerOfTwo(int value)
{
    if (value < 1)
        return 0;
    const int next = NextPowerOfTwo(value);
    if (next < value) // value above the largest power of two
        return next;
    const int previous = next == 1 ? 1 : next / 2;
    return value - previous < next - value ? previous : next;
}

} // namespace Engine::Mathf
