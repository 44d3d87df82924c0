/*
 * Keeps one recognizer per condition and moves it in and out of the gesture kit as the state is
 * entered and left; its callback raises `isValid`, which the transition check reads.
 */
#include "visualsm/conditions/gesture/abstract_gesture_condition.h"

#include "engine/core/runtime.h"
#include "engine/gestures/gesture_kit.h"

namespace Qor::StateMachine::Conditions::Gesture {

void AbstractGestureCondition::OnStateEntered()
{
    isValid = false;
    if (!gestureRecognizer) {
        gestureRecognizer = CreateGestureRecognizer();
        if (!gestureRecognizer)
            return;
        // Subscribed only when the recognizer is made, so entering the state again does not add a
        // second handler.
        gestureRecognizer->recognized.Add(
            Weak([this](Engine::Gestures::GestureRecognizer&) { SetValid(true); }));
    }
    Engine::Gestures::GestureKit::Current().Add(gestureRecognizer);
}

void AbstractGestureCondition::OnStateUpdated() { isValid = false; }

void AbstractGestureCondition::OnStateExit()
{
    if (gestureRecognizer)
        Engine::Gestures::GestureKit::Current().Remove(gestureRecognizer.get());
}

void AbstractGestureCondition::OnDestroy()
{
    // The kit is asked for only while a runtime exists, since destruction can come after it is
    // gone.
    if (gestureRecognizer && Engine::Runtime::TryCurrent())
        Engine::Gestures::GestureKit::Current().Remove(gestureRecognizer.get());
    SerializedCondition::OnDestroy();
}

} // namespace Qor::StateMachine::Conditions::Gesture
