#pragma once

#include "engine/math/animation_curve.h"
#include "engine/tween/tween_ease.h"

#include <optional>

namespace Engine {

// Which clock steps a tween, and in which phase of the frame.
enum class TweenUpdateMode : int {
    Frame = 0,               // scaled delta, in the tween phase after Update
    Late = 1,                // scaled delta, in the late update phase
    Physics = 2,             // the fixed delta, in each physics step
    TimeScaleIndependent = 3,// unscaled delta, in the tween phase after Update
};

// How an iteration after the first begins: from the start again, or back from the end.
enum class TweenLoopType : int { Restart = 0, PingPong = 1 };

// The settings a tween is built with; each can also be changed on the tween later.
struct TweenConfig {
    float delay = 0.0f; // waited again by every play; negative and NaN read as 0
    TweenEaseType ease = TweenEase::kDefault;
    std::optional<AnimationCurve> easeCurve = std::nullopt; // read by the AnimationCurve ease
    TweenUpdateMode updateMode = TweenUpdateMode::Frame;
    int iterations = 1; // below 0: endless; 0 reads as 1
    TweenLoopType loopType = TweenLoopType::Restart;
    // Runs from the end values to the values the target had, instead of the other way.
    bool from = false;
    // Stays registered, and can be played again, after it completes.
    bool keepAfterCompletion = false;
    // Built paused: it waits for Play.
    bool paused = false;
};

} // namespace Engine
