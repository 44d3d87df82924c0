#pragma once

#include "visualsm/conditions/gesture/abstract_gesture_condition.h"

#include "engine/gestures/tap_recognizer.h"

namespace Qor::StateMachine::Conditions::Gesture {

// A tap of one finger: up within the duration in seconds, moved no more than the movement
// in the kit's points.
class TapGesture : public AbstractGestureCondition {
    RTTR_ENABLE(AbstractGestureCondition)
public:
    float maxDurationForTapConsideration = Engine::Gestures::TapRecognizer::kDefaultMaxDuration;
    float maxDeltaMovementForTapConsideration = Engine::Gestures::TapRecognizer::kDefaultMaxMovement;

    std::shared_ptr<Engine::Gestures::GestureRecognizer> CreateGestureRecognizer() override
    {
        return std::make_shared<Engine::Gestures::TapRecognizer>(maxDurationForTapConsideration,
                                                                 maxDeltaMovementForTapConsideration);
    }
};

} // namespace Qor::StateMachine::Conditions::Gesture
