/*
 * Switches a recognizer on and off and raises its closing events, recognized always before
 * completed.
 */
#include "engine/gestures/gesture_recognizer.h"

namespace Engine::Gestures {

void GestureRecognizer::SetEnabled(bool enabled)
{
    if (!enabled)
        Reset();
    enabled_ = enabled;
}

void GestureRecognizer::Finish()
{
    recognized.Invoke(*this);
    if (inKit_)
        completed.Invoke(*this);
}

} // namespace Engine::Gestures
