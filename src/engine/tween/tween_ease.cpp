/*
 * Turns an ease type and a progress into an eased value. Evaluate picks one of the stateless shape
 * functions, Get wraps Evaluate in the f(t, b, c, d) form together with the curve it reads, and
 * FromNumber turns an authored integer into a type. Evaluate takes t as given; the clamp to 0..1
 * is in Get, so a direct caller has to keep t in range itself.
 */
#include "engine/tween/tween_ease.h"

#include "engine/core/log.h"
#include "engine/math/animation_curve.h"
#include "engine/math/mathf.h"

#include <cmath>
#include <memory>
#include <string>

namespace Engine {

namespace {

constexpr float kHalfPi = Mathf::PI * 0.5f;
constexpr float kTwoPi = Mathf::PI * 2.0f;
// Overshoot of the Back eases (about 10 %), and its wider form for the two-sided ease.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// Period of one swing of the Elastic and Punch eases, as a fraction of the duration.
constexpr float kElasticPeriod = 0.3f;
// Measured in u, which runs from -1 to 1 in ElasticInOut, so 0.45 here is 0.225 of the duration.
constexpr float kElasticInOutPeriod = kElasticPeriod * 1.5f;

float Power(float t, int n)
{
    float result = 1.0f;
    for (int i = 0; i < n; ++i)
        result *= t;
    return result;
}

float PowerIn(float t, int n) { return Power(t, n); }
// The In shape turned about the middle: for n = 2, t = 0.5 gives 1 - 0.25 = 0.75.
float PowerOut(float t, int n) { return 1.0f - Power(1.0f - t, n); }
float PowerInOut(float t, int n)
{
    // The factor 2^(n-1) brings the first half to exactly 0.5 at t = 0.5, where the second half
    // takes over: for n = 3, 4 * 0.125 = 0.5.
    if (t < 0.5f)
        return Power(2.0f, n - 1) * Power(t, n);
    return 1.0f - Power(2.0f - 2.0f * t, n) * 0.5f;
}

// The exponential only comes near 0: at t = 0 it would still give 2^-10, about 0.001, so that end
// is set by hand. ExpoOut does the same at t = 1.
float ExpoIn(float t) { return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f)); }
float ExpoOut(float t) { return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t); }
float ExpoInOut(float t)
{
    // Both halves miss their end by 2^-11, so the ends are fixed here; in the middle each half
    // gives 0.5.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    if (t < 0.5f)
        return 0.5f * std::exp2(20.0f * t - 10.0f);
    return 1.0f - 0.5f * std::exp2(-20.0f * t + 10.0f);
}

// Max keeps the root's argument from going below 0, which would give NaN, when t lies slightly
// above 1.
float CircIn(float t) { return 1.0f - std::sqrt(Mathf::Max(0.0f, 1.0f - t * t)); }
float CircOut(float t) { return std::sqrt(Mathf::Max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f))); }
float CircInOut(float t) { return t < 0.5f ? 0.5f * CircIn(2.0f * t) : 0.5f + 0.5f * CircOut(2.0f * t - 1.0f); }

// The swings start a quarter period before the end, so they leave or reach the end value
// at full amplitude.
float ElasticIn(float t)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    const float s = kElasticPeriod / 4.0f;
    // With s a quarter period, the sine is -1 at t = 1, and the leading minus turns that into the
    // end value 1.
    return -std::exp2(10.0f * (t - 1.0f)) * std::sin((t - 1.0f - s) * kTwoPi / kElasticPeriod);
}
float ElasticOut(float t)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    const float s = kElasticPeriod / 4.0f;
    // At t = 0 the sine is -1 and the decay 1, so the curve leaves from -1 + 1 = 0.
    return std::exp2(-10.0f * t) * std::sin((t - s) * kTwoPi / kElasticPeriod) + 1.0f;
}
float ElasticInOut(float t)
{
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    const float s = kElasticInOutPeriod / 4.0f;
    const float u = 2.0f * t - 1.0f;
    // At u = 0 the swing is -1, so both branches below meet at 0.5.
    const float swing = std::sin((u - s) * kTwoPi / kElasticInOutPeriod);
    if (u < 0.0f)
        return -0.5f * std::exp2(10.0f * u) * swing;
    return 0.5f * std::exp2(-10.0f * u) * swing + 1.0f;
}

// A decaying swing that begins and ends at rest.
float Punch(float t)
{
    if (t <= 0.0f || t >= 1.0f)
        return 0.0f;
    // The first peak of the sine is at t = 0.075, where the decay leaves about 0.59 of it.
    return std::exp2(-10.0f * t) * std::sin(t * kTwoPi / kElasticPeriod);
}

// Negative until t = kBack / (kBack + 1), about 0.63: this is the pull back below the start value.
float BackIn(float t) { return t * t * ((kBack + 1.0f) * t - kBack); }
float BackOut(float t)
{
    const float u = t - 1.0f;
    return u * u * ((kBack + 1.0f) * u + kBack) + 1.0f;
}
float BackInOut(float t)
{
    const float u = 2.0f * t;
    if (u < 1.0f)
        return 0.5f * u * u * ((kBackInOut + 1.0f) * u - kBackInOut);
    const float v = u - 2.0f;
    return 0.5f * (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f);
}

// Four parabolas, each touching 1 where it meets the next. k is span squared, so the first arc
// reaches 1 at t = 1 / span. The later ones are centred on their own low point: the second has
// half width 0.5 / span, which gives 0.25 + 0.75 = 1 at its edges.
float BounceOut(float t)
{
    constexpr float k = 7.5625f;
    constexpr float span = 2.75f;
    if (t < 1.0f / span)
        return k * t * t;
    if (t < 2.0f / span) {
        t -= 1.5f / span;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / span) {
        t -= 2.25f / span;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / span;
    return k * t * t + 0.984375f;
}
float BounceIn(float t) { return 1.0f - BounceOut(1.0f - t); }
float BounceInOut(float t) { return t < 0.5f ? 0.5f * BounceIn(2.0f * t) : 0.5f + 0.5f * BounceOut(2.0f * t - 1.0f); }

} // namespace

float TweenEase::Evaluate(TweenEaseType type, float t, const AnimationCurve* curve)
{
    switch (type) {
    case TweenEaseType::Linear: return t;
    case TweenEaseType::SineIn: return 1.0f - std::cos(t * kHalfPi);
    case TweenEaseType::SineOut: return std::sin(t * kHalfPi);
    case TweenEaseType::SineInOut: return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
    case TweenEaseType::QuadIn: return PowerIn(t, 2);
    case TweenEaseType::QuadOut: return PowerOut(t, 2);
    case TweenEaseType::QuadInOut: return PowerInOut(t, 2);
    case TweenEaseType::CubicIn: return PowerIn(t, 3);
    case TweenEaseType::CubicOut: return PowerOut(t, 3);
    case TweenEaseType::CubicInOut: return PowerInOut(t, 3);
    case TweenEaseType::QuartIn: return PowerIn(t, 4);
    case TweenEaseType::QuartOut: return PowerOut(t, 4);
    case TweenEaseType::QuartInOut: return PowerInOut(t, 4);
    case TweenEaseType::QuintIn: return PowerIn(t, 5);
    case TweenEaseType::QuintOut: return PowerOut(t, 5);
    case TweenEaseType::QuintInOut: return PowerInOut(t, 5);
    case TweenEaseType::ExpoIn: return ExpoIn(t);
    case TweenEaseType::ExpoOut: return ExpoOut(t);
    case TweenEaseType::ExpoInOut: return ExpoInOut(t);
    case TweenEaseType::CircIn: return CircIn(t);
    case TweenEaseType::CircOut: return CircOut(t);
    case TweenEaseType::CircInOut: return CircInOut(t);
    case TweenEaseType::ElasticIn: return ElasticIn(t);
    case TweenEaseType::ElasticOut: return ElasticOut(t);
    case TweenEaseType::ElasticInOut: return ElasticInOut(t);
    case TweenEaseType::Punch: return Punch(t);
    case TweenEaseType::BackIn: return BackIn(t);
    case TweenEaseType::BackOut: return BackOut(t);
    case TweenEaseType::BackInOut: return BackInOut(t);
    case TweenEaseType::BounceIn: return BounceIn(t);
    case TweenEaseType::BounceOut: return BounceOut(t);
    case TweenEaseType::BounceInOut: return BounceInOut(t);
    case TweenEaseType::AnimationCurve: return curve ? curve->Evaluate(t) : t;
    }
    // Reached by a number cast to the enum that no case names.
    return t;
}

TweenEase::Function TweenEase::Get(TweenEaseType type, const AnimationCurve* curve)
{
    // Shared because std::function must be copyable: copies of the returned function read one
    // curve. It stays null for the other eases, and for the curve ease without a curve, which
    // Evaluate then treats as linear.
    std::shared_ptr<const AnimationCurve> kept;
    if (type == TweenEaseType::AnimationCurve && curve)
        kept = std::make_shared<const AnimationCurve>(*curve);
    return [type, kept](float t, float b, float c, float d) {
        // Testing d first avoids dividing by zero. With QuadOut, t = 1, b = 10, c = 20 and d = 2,
        // progress is 0.5, the ease 0.75 and the result 25.
        const float progress = d > 0.0f ? Mathf::Clamp01(t / d) : 1.0f;
        return b + c * Evaluate(type, progress, kept.get());
    };
}

TweenEaseType TweenEase::FromNumber(int number)
{
    // Checks only the two ends of the range, so the enum's numbers must stay without gaps and
    // AnimationCurve the highest.
    if (number >= static_cast<int>(TweenEaseType::Linear) && number <= static_cast<int>(TweenEaseType::AnimationCurve))
        return static_cast<TweenEaseType>(number);
    Log::Warning("Tween: unknown ease type " + std::to_string(number) + ", using QuadOut");
    return kDefault;
}

} // namespace Engine
