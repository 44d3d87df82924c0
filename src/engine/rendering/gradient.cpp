/*
 * Evaluates a colour from two independent lists of keys, one for red, green and blue and one for
 * alpha. Keys that are set or deserialised go through Order, which limits their times and sorts
 * them. Sample relies on that order and does not check it again.
 */
#include "engine/rendering/gradient.h"

#include "engine/core/log.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Engine {
namespace {

template <class Key>
void LimitAndSort(std::vector<Key>& keys, const char* kind)
{
    for (Key& key : keys) {
        // NaN fails the comparison and becomes 0. It also differs from the limited value, so it is
        // warned about like a time out of range.
        const float limited = key.time > 0.0f ? Mathf::Min(key.time, 1.0f) : 0.0f;
        if (limited != key.time)
            Log::Warning(std::string("Gradient: the ") + kind + " key time " + std::to_string(key.time) +
                         " is outside 0..1; it is made " + std::to_string(limited));
        key.time = limited;
    }
    // Stability decides the sides of a hard step: with red and then blue both at 0.5, the value is
    // red at 0.5 and blends on from blue just after it.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The value of one list of keys at a time within 0..1.
template <class Key, class Value, class Read, class Mix>
Value Sample(const std::vector<Key>& keys, float time, GradientMode mode, Value none, Read read, Mix mix)
{
    if (keys.empty())
        return none;
    const auto after = std::find_if(keys.begin(), keys.end(), [&](const Key& k) { return k.time >= time; });
    if (after == keys.begin())
        return read(keys.front());
    if (after == keys.end())
        return read(keys.back());
    if (mode == GradientMode::Fixed)
        return read(*after);
    const Key& before = *(after - 1);
    // The span cannot be 0, as the key before lies strictly below the time and the key after at or
    // above it. Between keys at 0.2 and 0.6, a time of 0.3 mixes by 0.1 / 0.4 = 0.25.
    const float span = after->time - before.time;
    return mix(read(before), read(*after), (time - before.time) / span);
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys, GradientMode mode)
    : mode(mode)
{
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
    Order();
}

void Gradient::OnAfterDeserialize() { Order(); }

void Gradient::Order()
{
    LimitAndSort(colorKeys_, "colour");
    LimitAndSort(alphaKeys_, "alpha");
}

Color Gradient::Evaluate(float time) const
{
    const float t = time > 0.0f ? Mathf::Min(time, 1.0f) : 0.0f;
    const Color rgb = Sample(
        colorKeys_, t, mode, Color::white, [](const GradientColorKey& k) { return k.color; },
        [](const Color& a, const Color& b, float f) { return Color::LerpUnclamped(a, b, f); });
    const float alpha = Sample(
        alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return Mathf::LerpUnclamped(a, b, f); });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace Engine
