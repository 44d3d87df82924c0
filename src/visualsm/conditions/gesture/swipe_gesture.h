/*
 * Supplies the swipe settings and builds the recognizer from them; entry, exit and the latch are
 * handled by the base class.
 */
#pragma once

#include "visualsm/conditions/gesture/abstract_gesture_condition.h"

#include "engine/gestures/swipe_direction.h"
#include "engine/gestures/swipe_recognizer.h"

namespace Qor::StateMachine::Conditions::Gesture {

// A swipe in one of `swipeDirection`'s directions. With no direction set it never holds.
class SwipeGesture : public AbstractGestureCondition {
    RTTR_ENABLE(AbstractGestureCondition)
public:
    Engine::Gestures::SwipeDirection swipeDirection = Engine::Gestures::SwipeDirection::None;
    float minimumDistance = Engine::Gestures::SwipeRecognizer::kDefaultMinimumDistance;
    float allowedVariance = Engine::Gestures::SwipeRecognizer::kDefaultAllowedVariance;

    // The base calls this from `OnStateEntered` while it holds no recognizer, normally once, so
    // the three fields need their authored values before the first entry.
    std::shared_ptr<Engine::Gestures::GestureRecognizer> CreateGestureRecognizer() override
    {
        return std::make_shared<Engine::Gestures::SwipeRecognizer>(swipeDirection, minimumDistance, allowedVariance);
    }
};

} // namespace Qor::StateMachine::Conditions::Gesture
