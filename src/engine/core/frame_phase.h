#pragma once

namespace Engine {

// The phases of one frame, in the order they run. Engine services (input, physics,
// tweens, animation, rendering) attach their work to a phase with AddPhaseHook.
enum class FramePhase {
    Clock,          // advance the clocks
    SceneActivation,// finish pending scene loads
    Input,          // sample input
    FixedStep,      // each physics step, after the components' FixedUpdate
    Pointer,        // pointer-on-collider callbacks and gestures
    Update,         // after the components' Update
    Tweens,
    Routines,       // after the routines resumed and the delayed calls ran
    Navigation,
    Animation,
    LateUpdate,     // after the components' LateUpdate
    Render,
    EndOfFrame,     // after the end-of-frame waits resumed
    Destroy,        // after deferred destroys
};

inline constexpr int kFramePhaseCount = static_cast<int>(FramePhase::Destroy) + 1;

// Where the frame loop stands.
struct FrameState {
    FramePhase phase = FramePhase::Clock;
    bool inFrame = false;
};

} // namespace Engine
