#pragma once

#include "engine/math/color.h"

#include <rttr/registration_friend>

#include <vector>

namespace Engine {

struct GradientColorKey {
    Color color = Color::white; // the alpha of a colour key is not used
    float time = 0.0f;

    friend bool operator==(const GradientColorKey&, const GradientColorKey&) = default;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    friend bool operator==(const GradientAlphaKey&, const GradientAlphaKey&) = default;
};

// Blend interpolates between the keys on either side of a time. Fixed holds each key's value
// from the key before it up to and including its own time: a step up to every key.
enum class GradientMode { Blend = 0, Fixed = 1 };

// A colour along a time of 0..1, from colour keys for red, green and blue and separate
// alpha keys, each list in time order. Before the first key of a list its value holds,
// after the last the last one's. The default runs opaque white from 0 to 1.
class Gradient {
    RTTR_REGISTRATION_FRIEND
public:
    GradientMode mode = GradientMode::Blend;

    Gradient() = default;
    // Key times are limited to 0..1 (a NaN time to 0), with a warning, and the keys put in
    // time order; keys of the same time keep their order.
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys,
             GradientMode mode = GradientMode::Blend);

    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    // The time is limited to 0..1, NaN counting as 0. Without colour keys the colour is
    // white, without alpha keys the alpha is 1.
    Color Evaluate(float time) const;

    // Authored keys are limited and ordered as SetKeys does.
    void OnAfterDeserialize();

    friend bool operator==(const Gradient&, const Gradient&) = default;

private:
    void Order();

    std::vector<GradientColorKey> colorKeys_{{Color::white, 0.0f}, {Color::white, 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}};
};

} // namespace Engine
