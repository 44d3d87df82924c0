#pragma once

#include "foundation/jobs/coroutine.h"

#include <functional>
#include <memory>

namespace Qor::Utilities {

// Animated counts of numbers on screen, run as routine jobs. Each start returns the job,
// already started, so the caller can pause or kill it. The start delay runs on game time,
// the count itself on real time, so a paused or slowed game clock does not hold it back.
// Counts run down as well when the target is below the start value. Callbacks may be null.
class CounterUtility {
public:
    CounterUtility() = delete;

    // From value to target at `speed` units per second, after `delay` seconds. Each frame
    // reports the value reached, rounded half to even; onComplete follows the update that
    // reaches the target in the same frame. Equal values complete without an update; a
    // speed of 0 never completes.
    static std::shared_ptr<Coroutine> StartCountUp(int value, int target, float speed, float delay,
                                                   std::function<void(int)> onUpdate, std::function<void()> onStart,
                                                   std::function<void()> onComplete);
    // The same count over `time` seconds.
    static std::shared_ptr<Coroutine> StartCountUpTime(int value, int target, float time, float delay,
                                                       std::function<void(int)> onUpdate, std::function<void()> onStart,
                                                       std::function<void()> onComplete);
    // Unrounded. The last update delivers exactly the target; onComplete comes a frame later.
    static std::shared_ptr<Coroutine> StartFloatCountUp(float value, float target, float speed, float delay,
        std::function<void(float)> onUpdate, std::function<void()> onStart, std::function<void()> onComplete);
    static std::shared_ptr<Coroutine> StartFloatCountUpByTime(float value, float target, float time, float delay,
                                                              std::function<void(float)> onUpdate,
                                                              std::function<void()> onStart,
                                                              std::function<void()> onComplete);
};

} // namespace Qor::Utilities
