#pragma once

#include "engine/gestures/gesture_recognizer.h"
#include "engine/math/vector2.h"

namespace Engine::Gestures {

// A gesture of one finger from the frame it goes down to the frame it lifts. A second
// finger, or the tracked one canceled, fails the gesture; after a failure, or a touch of
// several fingers, nothing starts until every finger has lifted. Positions handed on are in
// points (see GestureUnits), y up.
class SingleTouchRecognizer : public GestureRecognizer {
public:
    void Reset() override;
    void Step(const std::vector<Touch>& touches, float now) final;

protected:
    // The tracked finger in a frame between its down and its lift; false fails the gesture.
    virtual bool Moved(const Vector2& offsetFromStart) = 0;
    // The lift, with the finger's whole travel and how long it was down. A recognizer that
    // sees its gesture calls Finish.
    virtual void Lifted(const Vector2& start, const Vector2& end, float duration) = 0;
    // A new finger went down.
    virtual void Began() {}

private:
    void Fail();

    bool tracking_ = false;
    bool waitForLift_ = false;
    int finger_ = 0;
    Vector2 start_;
    float startTime_ = 0.0f;
};

} // namespace Engine::Gestures
