#pragma once

namespace Engine {

// The frame clocks of the current runtime. "Ignore time scale" means the unscaled
// delta, never a division by the scale.
class Time {
public:
    static float time();
    static float deltaTime();          // the fixed delta inside a physics step
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale); // negative and NaN become 0
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float delta);
    static float fixedTime();
    static float fixedUnscaledTime();
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float delta);
    static float smoothDeltaTime();
    // Above 0, each frame advances the clocks by 1 / rate seconds (times the time scale for
    // game time) whatever the real time, as when recording frames; 0 (and any negative
    // rate) returns to real time.
    static int captureFramerate();
    static void SetCaptureFramerate(int rate);
    static float timeSinceLevelLoad();
    static int frameCount();
    static bool inFixedTimeStep();
    // Readable from any thread: the game time at the start of the current frame.
    static float ThreadSafeTime();
};

} // namespace Engine
