/*
 * Evaluates and edits keyframed curves. Evaluate first brings a time outside the keys back into
 * range or holds the end value, then finds the surrounding pair by binary search and blends it.
 * That search and the one in AddKey need the keys in time order, which the constructors and
 * OnAfterDeserialize establish by sorting; code that changes the public key vector directly must
 * keep the order itself.
 */
#include "engine/math/animation_curve.h"

#include "engine/math/mathf.h"
#include "engine/reflection/registration.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

void SortByTime(std::vector<Keyframe>& keys)
{
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

// a.time <= time < b.time, so the segment has a positive length.
float Hermite(const Keyframe& a, const Keyframe& b, float time)
{
    // Tested first because an infinite tangent would turn the polynomial into infinity or NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent))
        return a.value;
    const float dt = b.time - a.time;
    const float s = (time - a.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor dt. From value 0 at time 0 to 10 at
    // time 2 with flat tangents, time 0.5 gives s = 0.25 and 1.5625.
    return (2.0f * s3 - 3.0f * s2 + 1.0f) * a.value + (s3 - 2.0f * s2 + s) * dt * a.outTangent +
           (-2.0f * s3 + 3.0f * s2) * b.value + (s3 - s2) * dt * b.inTangent;
}

// Maps a time outside [first, last] back into it; nothing for the clamping modes.
bool Wrap(WrapMode mode, float first, float last, float& time)
{
    // With one key, or all keys at one time, there is no range to repeat, and the caller holds the
    // end value. Looping over 1 to 3, time 3.5 becomes 1.5.
    const float span = last - first;
    if (span <= 0.0f)
        return false;
    switch (mode) {
    case WrapMode::Loop: time = first + Mathf::Repeat(time - first, span); return true;
    case WrapMode::PingPong: time = first + Mathf::PingPong(time - first, span); return true;
    default: return false;
    }
}

} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

// The parameter hides the member and has been moved from, so the sort must name this->keys.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) { SortByTime(this->keys); }

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal tangents at both ends make the cubic a straight line; equal times get slope 0 to avoid
    // dividing by zero.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve{{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}};
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 0.0f;
    const Keyframe& first = keys.front();
    const Keyframe& last = keys.back();
    if (time < first.time && !Wrap(preWrapMode, first.time, last.time, time))
        return first.value;
    if (time > last.time && !Wrap(postWrapMode, first.time, last.time, time))
        return last.value;
    // Finds the first key strictly later than time. Among keys at the same time the last one
    // starts the segment, so the curve can jump there.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& key) { return t < key.time; });
    if (next == keys.begin())
        return first.value;
    // Reached at exactly the last key's time, which includes a curve with a single key.
    if (next == keys.end())
        return last.value;
    return Hermite(*(next - 1), *next, time);
}

int AnimationCurve::AddKey(const Keyframe& key)
{
    // Adding time 2 to keys at 0, 1 and 3 finds the key at 3 and inserts before it, at index 2.
    const auto at = std::lower_bound(keys.begin(), keys.end(), key.time,
                                     [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keys.end() && at->time == key.time)
        return -1;
    const auto index = at - keys.begin();
    keys.insert(at, key);
    return static_cast<int>(index);
}

void AnimationCurve::RemoveKey(int index)
{
    if (index >= 0 && index < length())
        keys.erase(keys.begin() + index);
}

void AnimationCurve::OnAfterDeserialize() { SortByTime(keys); }

} // namespace Engine

// The keys are exposed as a plain member, so reading them does not sort them; OnAfterDeserialize
// does.
RTTR_REGISTRATION
{
    using namespace Engine;
    using namespace Engine::Reflection;
    Class<Keyframe>("Engine.Keyframe")
        .Field("time", &Keyframe::time)
        .Field("value", &Keyframe::value)
        .Field("inTangent", &Keyframe::inTangent)
        .Field("outTangent", &Keyframe::outTangent);
    Enum<WrapMode>("Engine.WrapMode", {{"Default", WrapMode::Default},
                                       {"Clamp", WrapMode::Clamp},
                                       {"Loop", WrapMode::Loop},
                                       {"PingPong", WrapMode::PingPong},
                                       {"ClampForever", WrapMode::ClampForever}});
    Class<AnimationCurve>("Engine.AnimationCurve")
        .Field("keys", &AnimationCurve::keys)
        .Field("preWrapMode", &AnimationCurve::preWrapMode)
        .Field("postWrapMode", &AnimationCurve::postWrapMode);
}
