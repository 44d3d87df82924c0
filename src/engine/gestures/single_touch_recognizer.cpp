/*
 * Follows one finger through the frames and leaves the judgement to the derived class. It is idle,
 * tracking, or waiting for all fingers to lift. Began opens a gesture, Moved may fail it, and
 * Lifted closes it.
 */
#include "engine/gestures/single_touch_recognizer.h"

#include "engine/gestures/gesture_units.h"

#include <algorithm>

namespace Engine::Gestures {

void SingleTouchRecognizer::Reset()
{
    tracking_ = false;
    waitForLift_ = false;
}

void SingleTouchRecognizer::Fail()
{
    tracking_ = false;
    waitForLift_ = true;
}

void SingleTouchRecognizer::Step(const std::vector<Touch>& touches, float now)
{
    if (!tracking_) {
        if (waitForLift_ && !touches.empty())
            return;
        waitForLift_ = false;
        if (touches.size() > 1) {
            // Fingers landing together fail here, before any tracking.
            waitForLift_ = true;
        } else if (touches.size() == 1 && touches.front().phase == TouchPhase::Began) {
            tracking_ = true;
            finger_ = touches.front().fingerId;
            start_ = GestureUnits::ToPoints(touches.front().position);
            startTime_ = now;
            Began();
        }
        return;
    }

    const auto tracked = std::find_if(touches.begin(), touches.end(),
                                      [this](const Touch& t) { return t.fingerId == finger_; });
    // A tracked finger missing from the list fails the gesture as a cancel does.
    if (touches.size() > 1 || tracked == touches.end() || tracked->phase == TouchPhase::Canceled) {
        Fail();
        return;
    }
    const Vector2 at = GestureUnits::ToPoints(tracked->position);
    if (tracked->phase == TouchPhase::Ended) {
        // Cleared before Lifted, whose handlers may run, so the recognizer is already idle for
        // them.
        tracking_ = false;
        Lifted(start_, at, now - startTime_);
        return;
    }
    if (!Moved(at - start_))
        Fail();
}

} // namespace Engine::Gestures
