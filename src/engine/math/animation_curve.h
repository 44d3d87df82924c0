#pragma once

#include <vector>

namespace Engine {

// One key of a curve: a value at a time, with the slopes on its two sides. An infinite
// tangent makes the segment a step that holds the earlier key's value.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time, float value, float inTangent = 0.0f, float outTangent = 0.0f)
        : time(time), value(value), inTangent(inTangent), outTangent(outTangent)
    {
    }
    friend constexpr bool operator==(const Keyframe&, const Keyframe&) = default;
};

// What a curve does before its first and after its last key. Default, Clamp and
// ClampForever all hold the end value.
enum class WrapMode : int { Default = 0, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// A keyframed float curve: cubic Hermite between keys, extrapolated by the wrap modes.
// Keys are kept in time order; keys at the same time are allowed and keep their order.
class AnimationCurve {
public:
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::ClampForever;
    WrapMode postWrapMode = WrapMode::ClampForever;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line between the two points, flat outside them.
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // 0 without keys; the only value with one key. NaN reads as the last key's value.
    float Evaluate(float time) const;

    int length() const { return static_cast<int>(keys.size()); }
    // The index the key was inserted at, or -1 when a key already has its time.
    int AddKey(const Keyframe& key);
    void RemoveKey(int index); // an index out of range is ignored

    // Authored keys are put in time order once read.
    void OnAfterDeserialize();

    friend bool operator==(const AnimationCurve&, const AnimationCurve&) = default;
};

} // namespace Engine
