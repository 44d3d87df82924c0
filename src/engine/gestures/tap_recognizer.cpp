/*
 * Recognizes a short touch that stays near its start. Movement is checked in each tracked frame
 * and fails the gesture at once, while duration is checked only at the lift.
 */
#include "engine/gestures/tap_recognizer.h"

#include "engine/gestures/recognizer_setting.h"

namespace Engine::Gestures {

TapRecognizer::TapRecognizer(float maxDuration, float maxMovement)
    : maxDuration_(CheckedSetting("TapRecognizer", "maximum duration", maxDuration, kDefaultMaxDuration)),
      maxMovement_(CheckedSetting("TapRecognizer", "maximum movement", maxMovement, kDefaultMaxMovement))
{
}

// Straight-line distance, limit included: an offset of (3, 4) is 5 points and passes the default.
bool TapRecognizer::Moved(const Vector2& offsetFromStart) { return offsetFromStart.Magnitude() <= maxMovement_; }

void TapRecognizer::Lifted(const Vector2& start, const Vector2& end, float duration)
{
    if (duration <= maxDuration_ && Moved(end - start))
        Finish();
}

} // namespace Engine::Gestures
