#pragma once

#include "engine/gestures/single_touch_recognizer.h"
#include "engine/gestures/swipe_direction.h"

namespace Engine::Gestures {

// One finger that travels at least `minimumDistance` points along one axis while straying
// never more than `allowedVariance` points across it, in a direction among the flags;
// recognized in the frame it lifts. The recognized event's sender carries the swipe.
class SwipeRecognizer : public SingleTouchRecognizer {
public:
    static constexpr float kDefaultMinimumDistance = 40.0f;
    static constexpr float kDefaultAllowedVariance = 35.0f;

    // A distance that is negative or not a number is logged and replaced by its default.
    explicit SwipeRecognizer(SwipeDirection directions = SwipeDirection::All,
                             float minimumDistance = kDefaultMinimumDistance,
                             float allowedVariance = kDefaultAllowedVariance);

    SwipeDirection directions() const { return directions_; }
    float minimumDistance() const { return minimumDistance_; }
    float allowedVariance() const { return allowedVariance_; }

    // The last recognized swipe: its direction (one flag), its start and end in points
    // (y up) and its speed in points per second.
    SwipeDirection swipeDirection() const { return swipeDirection_; }
    const Vector2& startPoint() const { return startPoint_; }
    const Vector2& endPoint() const { return endPoint_; }
    float swipeVelocity() const { return swipeVelocity_; }

protected:
    void Began() override;
    bool Moved(const Vector2& offsetFromStart) override;
    void Lifted(const Vector2& start, const Vector2& end, float duration) override;

private:
    SwipeDirection directions_;
    float minimumDistance_;
    float allowedVariance_;
    // The farthest the finger has been from its start along each axis, in this swipe.
    float reachX_ = 0.0f;
    float reachY_ = 0.0f;

    SwipeDirection swipeDirection_ = SwipeDirection::None;
    Vector2 startPoint_;
    Vector2 endPoint_;
    float swipeVelocity_ = 0.0f;
};

} // namespace Engine::Gestures
