#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace Engine::Mathf {

inline constexpr float PI = 3.1415927f;
inline constexpr float Deg2Rad = 0.017453292f;
inline constexpr float Rad2Deg = 57.29578f;
// The smallest positive (denormal) float.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }

constexpr float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

inline float Abs(float f) { return std::fabs(f); }
// -1 below zero, otherwise +1 (zero counts as positive).
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b, limited to 0..1; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

bool Approximately(float a, float b);

// t wrapped into [0, length).
float Repeat(float t, float length);
// t folded back and forth into [0, length].
float PingPong(float t, float length);
// The shortest signed difference from current to target, in degrees.
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float MoveTowardsAngle(float current, float target, float maxDelta);
// Hermite interpolation between from and to, t limited to 0..1.
float SmoothStep(float from, float to, float t);
// One step of critically damped smoothing; currentVelocity is read and updated.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);

// Float to int: NaN gives 0, infinities and values out of range give the nearest limit.
int SaturatingToInt(float f);
// Float to int, or nothing when the value is NaN, infinite or outside the int range.
std::optional<int> CheckedToInt(float f);

// Rounding follows the current rounding mode, which is to-nearest: halves go to the even neighbour.
inline float Round(float f) { return std::nearbyint(f); }
inline float Floor(float f) { return std::floor(f); }
inline float Ceil(float f) { return std::ceil(f); }
inline int RoundToInt(float f) { return SaturatingToInt(Round(f)); }
inline int FloorToInt(float f) { return SaturatingToInt(Floor(f)); }
inline int CeilToInt(float f) { return SaturatingToInt(Ceil(f)); }

// Zero and negative values are not powers of two.
constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
// The smallest power of two not below value; 0 for values below 1, and the largest int
// power of two for values above it.
int NextPowerOfTwo(int value);
// The power of two nearest to value, the larger one on a tie; 0 for values below 1 and the
// largest int power of two for values above it.
int ClosestPowerOfTwo(int value);

} // namespace Engine::Mathf
