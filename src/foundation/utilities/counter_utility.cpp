/*
 * Animates a number from a start value to a target in routines that advance once a frame. The
 * public starters pass a speed, given or worked out from a duration, to CountUp or FloatCountUp.
 * Those turn it back into a total time and place the value by the share of that time elapsed, so
 * rounding in one frame's value does not carry into the next.
 */
#include "foundation/utilities/counter_utility.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>

namespace Qor::Utilities {
namespace {

// Progress 0..1 after `elapsed` of `totalTime` seconds; an endless count stays at 0.
double Progress(double elapsed, double totalTime) { return std::clamp(elapsed / totalTime, 0.0, 1.0); }

// The callbacks are taken by value because the routine outlives the starter's call; references to
// the starter's parameters would dangle after the first suspension.
Engine::Routine CountUp(int value, int target, float speed, float delay, std::function<void(int)> onUpdate,
                        std::function<void()> onStart, std::function<void()> onComplete)
{
    co_yield Engine::WaitForSeconds{delay};
    if (onStart)
        onStart();
    // Doubles hold these ints exactly and keep the distance from overflowing: from -2000000000 to
    // 2000000000 it is 4000000000, too large for an int.
    const double start = value;
    const double distance = static_cast<double>(target) - start;
    // From 10 to 20 at speed 5 the total is 2 seconds. After 0.5 seconds the progress is 0.25 and
    // the value 12.5, reported as 12. A lower target makes the distance negative, and the same
    // formula counts down.
    const double totalTime = std::fabs(distance) / speed;
    double elapsed = 0.0;
    while (elapsed < totalTime) {
        // The delta is added before the first report, so the count opens with one frame's progress
        // already made.
        elapsed += Engine::Time::unscaledDeltaTime();
        // Between start and target, so always inside the int range.
        const int current = static_cast<int>(std::nearbyint(start + distance * Progress(elapsed, totalTime)));
        if (onUpdate)
            onUpdate(current);
        // Rounding can reach the target early: from 0 to 10 at speed 10, 0.96 seconds gives 9.6,
        // reported as 10. Leaving here keeps the target from being reported again.
        if (current == target)
            break;
        co_yield nullptr;
    }
    if (onComplete)
        onComplete();
}

Engine::Routine FloatCountUp(float value, float target, float speed, float delay, std::function<void(float)> onUpdate,
                             std::function<void()> onStart, std::function<void()> onComplete)
{
    co_yield Engine::WaitForSeconds{delay};
    if (onStart)
        onStart();
    const double totalTime = std::fabs(static_cast<double>(target) - value) / speed;
    double elapsed = 0.0;
    while (elapsed < totalTime) {
        elapsed += Engine::Time::unscaledDeltaTime();
        const double t = Progress(elapsed, totalTime);
        // At full progress the target itself is used, because the interpolated sum may differ from
        // it by a rounding error.
        const float current = t >= 1.0 ? target : static_cast<float>(value + (static_cast<double>(target) - value) * t);
        if (onUpdate)
            onUpdate(current);
        co_yield nullptr;
    }
    if (onComplete)
        onComplete();
}

} // namespace

std::shared_ptr<Coroutine> CounterUtility::StartCountUp(int value, int target, float speed, float delay,
    std::function<void(int)> onUpdate, std::function<void()> onStart, std::function<void()> onComplete)
{
    return Coroutine::Create(
        CountUp(value, target, speed, delay, std::move(onUpdate), std::move(onStart), std::move(onComplete)));
}

std::shared_ptr<Coroutine> CounterUtility::StartCountUpTime(int value, int target, float time, float delay,
                                                            std::function<void(int)> onUpdate,
                                                            std::function<void()> onStart,
                                                            std::function<void()> onComplete)
{
    // Equal values give speed 0 and then a total time of 0 / 0, a NaN. The loop test in CountUp is
    // false for it, so the count completes at once without an update.
    const auto speed = static_cast<float>(std::fabs(static_cast<double>(target) - value) / time);
    return StartCountUp(value, target, speed, delay, std::move(onUpdate), std::move(onStart), std::move(onComplete));
}

std::shared_ptr<Coroutine> CounterUtility::StartFloatCountUp(float value, float target, float speed, float delay,
                                                             std::function<void(float)> onUpdate,
                                                             std::function<void()> onStart,
                                                             std::function<void()> onComplete)
{
    return Coroutine::Create(
        FloatCountUp(value, target, speed, delay, std::move(onUpdate), std::move(onStart), std::move(onComplete)));
}

std::shared_ptr<Coroutine> CounterUtility::StartFloatCountUpByTime(float value, float target, float time, float delay,
                                                                   std::function<void(float)> onUpdate,
                                                                   std::function<void()> onStart,
                                                                   std::function<void()> onComplete)
{
    // From 0 to 5 in 2 seconds gives speed 2.5, from which FloatCountUp gets back 5 / 2.5 = 2
    // seconds.
    const float speed = std::fabs(target - value) / time;
    return StartFloatCountUp(value, target, speed, delay, std::move(onUpdate), std::move(onStart),
                             std::move(onComplete));
}

} // namespace Qor::Utilities
