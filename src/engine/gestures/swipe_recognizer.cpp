/*
 * Recognizes a straight swipe when the finger lifts. Moved keeps the farthest reach on each axis
 * and fails the gesture once both exceed the variance; Lifted then picks the main axis, checks
 * distance, stray and direction, and stores the result before raising the events.
 */
#include "engine/gestures/swipe_recognizer.h"

#include "engine/gestures/recognizer_setting.h"

#include <algorithm>
#include <cmath>

namespace Engine::Gestures {

SwipeRecognizer::SwipeRecognizer(SwipeDirection directions, float minimumDistance, float allowedVariance)
    : directions_(directions),
      minimumDistance_(CheckedSetting("SwipeRecognizer", "minimum distance", minimumDistance, kDefaultMinimumDistance)),
      allowedVariance_(CheckedSetting("SwipeRecognizer", "allowed variance", allowedVariance, kDefaultAllowedVariance))
{
}

void SwipeRecognizer::Began()
{
    reachX_ = 0.0f;
    reachY_ = 0.0f;
}

bool SwipeRecognizer::Moved(const Vector2& offsetFromStart)
{
    reachX_ = std::max(reachX_, std::abs(offsetFromStart.x));
    // With a variance of 35, reaches of 50 and 20 go on, while 50 and 40 fail.
    reachY_ = std::max(reachY_, std::abs(offsetFromStart.y));
    // Beyond the variance on both axes, no axis is left for this swipe.
    return std::min(reachX_, reachY_) <= allowedVariance_;
}

void SwipeRecognizer::Lifted(const Vector2& start, const Vector2& end, float duration)
{
    const Vector2 travel = end - start;
    // The lift frame gets no Moved call of its own, so its position is added to the reaches here;
    // the checks below decide instead of the result.
    Moved(travel);
    // A tie counts as horizontal.
    const bool horizontal = std::abs(travel.x) >= std::abs(travel.y);
    const float along = horizontal ? travel.x : travel.y;
    // The farthest stray, not the final one: a finger that wandered off and came back is still
    // refused.
    const float across = horizontal ? reachY_ : reachX_;
    if (std::abs(along) < minimumDistance_ || across > allowedVariance_)
        return;
    SwipeDirection direction;
    if (horizontal)
        direction = along < 0.0f ? SwipeDirection::Left : SwipeDirection::Right;
    else
        direction = along < 0.0f ? SwipeDirection::Down : SwipeDirection::Up;
    if (!Includes(directions_, direction))
        return;
    swipeDirection_ = direction;
    startPoint_ = start;
    endPoint_ = end;
    swipeVelocity_ = duration > 0.0f ? travel.Magnitude() / duration : 0.0f;
    Finish();
}

} // namespace Engine::Gestures
