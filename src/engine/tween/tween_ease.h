#pragma once

#include <functional>

namespace Engine {

class AnimationCurve;

// The easing shapes, by their authored numbers. In eases start slowly, Out eases end
// slowly, InOut eases do both; Punch swings out and back to where it began; AnimationCurve
// reads an authored curve over [0, 1].
enum class TweenEaseType : int {
    Linear = 0,
    SineIn = 1,
    SineOut = 2,
    SineInOut = 3,
    QuadIn = 4,
    QuadOut = 5,
    QuadInOut = 6,
    CubicIn = 7,
    CubicOut = 8,
    CubicInOut = 9,
    QuartIn = 10,
    QuartOut = 11,
    QuartInOut = 12,
    QuintIn = 13,
    QuintOut = 14,
    QuintInOut = 15,
    ExpoIn = 16,
    ExpoOut = 17,
    ExpoInOut = 18,
    CircIn = 19,
    CircOut = 20,
    CircInOut = 21,
    ElasticIn = 22,
    ElasticOut = 23,
    ElasticInOut = 24,
    Punch = 25,
    BackIn = 26,
    BackOut = 27,
    BackInOut = 28,
    BounceIn = 29,
    BounceOut = 30,
    BounceInOut = 31,
    AnimationCurve = 32,
};

// The easing functions. Every ease maps progress 0 to 0 and 1 to 1, except Punch, which
// gives 0 at both ends; Back and Elastic overshoot in between.
class TweenEase {
public:
    // f(t, b, c, d): the value at elapsed time t of a change c from b over duration d.
    using Function = std::function<float(float t, float b, float c, float d)>;

    static constexpr TweenEaseType kDefault = TweenEaseType::QuadOut;

    // The eased value of progress t in [0, 1]. The curve ease reads `curve` (linear without
    // one); a number outside the table eases linearly.
    static float Evaluate(TweenEaseType type, float t, const AnimationCurve* curve = nullptr);

    // The ease as f(t, b, c, d). A zero or negative duration reads as finished. The curve
    // ease keeps a copy of the curve.
    static Function Get(TweenEaseType type, const AnimationCurve* curve = nullptr);

    // An authored ease number, or the default ease with a logged warning when the number
    // names none.
    static TweenEaseType FromNumber(int number);
};

} // namespace Engine
