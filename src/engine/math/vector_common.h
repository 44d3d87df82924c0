/*
 * Holds the shared vector algorithms as templates over the vector type V. V must offer Magnitude,
 * SqrMagnitude, a static Dot, the arithmetic operators and a default value of zero. Nothing is
 * stored between calls; the velocity in SmoothDamp belongs to the caller.
 */
#pragma once

// Operations written once for Vector2, Vector3 and Vector4; included by their sources only.

#include <cmath>

#include "engine/math/mathf.h"

namespace Engine::VectorCommon {

template <class V>
V Normalized(const V& v)
{
    const float magnitude = v.Magnitude();
    // A NaN length fails the comparison and also gives zero.
    return magnitude > 1e-5f ? v / magnitude : V{};
}

template <class V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta)
{
    const V delta = target - current;
    const float sqrDistance = delta.SqrMagnitude();
    // Squaring would hide the sign, so it is tested first: a step of -10 at distance 5 must move
    // away, not land on target. Zero distance returns before the division.
    if (sqrDistance == 0.0f || (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + delta / std::sqrt(sqrDistance) * maxDistanceDelta;
}

template <class V>
V ClampMagnitude(const V& v, float maxLength)
{
    const float sqrMagnitude = v.SqrMagnitude();
    // Comparing squares leaves the root to vectors that are too long: (3, 4) limited to 2 becomes
    // (1.2, 1.6).
    if (sqrMagnitude > maxLength * maxLength)
        return v / std::sqrt(sqrMagnitude) * maxLength;
    return v;
}

template <class V>
V SmoothDamp(const V& current, const V& target, V& currentVelocity, float smoothTime, float maxSpeed,
             float deltaTime)
{
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x), the decay of a critically damped spring: smoothTime 0.5 and deltaTime
    // 0.1 give x = 0.4 and k of about 0.6703.
    const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    // Limits speed by limiting the distance the spring acts on: maxSpeed 10 and smoothTime 0.5
    // allow 5.
    const float maxChange = maxSpeed * smoothTime;
    V change = current - target;
    const float sqrChange = change.SqrMagnitude();
    if (sqrChange > maxChange * maxChange)
        change = change / std::sqrt(sqrChange) * maxChange;
    const V goal = current - change;
    // Needs the old velocity, so it is computed before currentVelocity is overwritten.
    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * k;
    V output = goal + (change + temp) * k;
    // A positive product means output lies beyond target as seen from current; snapping to target
    // and clearing the velocity stops the overshoot.
    if (V::Dot(target - current, output - target) > 0.0f) {
        output = target;
        currentVelocity = V{};
    }
    return output;
}

} // namespace Engine::VectorCommon
