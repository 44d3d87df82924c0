#pragma once

#include "engine/gestures/single_touch_recognizer.h"

namespace Engine::Gestures {

// One finger that goes down and lifts within `maxDuration` seconds, never farther than
// `maxMovement` points from where it went down; recognized in the frame it lifts.
class TapRecognizer : public SingleTouchRecognizer {
public:
    static constexpr float kDefaultMaxDuration = 0.5f;
    static constexpr float kDefaultMaxMovement = 5.0f;

    // A setting that is negative or not a number is logged and replaced by its default.
    explicit TapRecognizer(float maxDuration = kDefaultMaxDuration, float maxMovement = kDefaultMaxMovement);

    float maxDuration() const { return maxDuration_; }
    float maxMovement() const { return maxMovement_; }

protected:
    bool Moved(const Vector2& offsetFromStart) override;
    void Lifted(const Vector2& start, const Vector2& end, float duration) override;

private:
    float maxDuration_;
    float maxMovement_;
};

} // namespace Engine::Gestures
