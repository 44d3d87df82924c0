#pragma once

#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"

#include "engine/gestures/gesture_recognizer.h"

#include <memory>

namespace Qor::StateMachine::Conditions::Gesture {

// Holds for the one transition check after its recognizer saw the gesture. The recognizer
// is made at the first entry and kept for the condition's life; it is in the gesture kit
// from each entry of the state to its exit, and taken out when the condition is destroyed,
// so a runtime disposed without an exit leaves none behind.
class AbstractGestureCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    bool isValid = false;                                                    // not authored
    std::shared_ptr<Engine::Gestures::GestureRecognizer> gestureRecognizer; // not authored

    void OnStateEntered() override;
    // Runs after each transition check: a gesture is seen by that one check only.
    void OnStateUpdated() override;
    void OnStateExit() override;
    bool Validate() override { return isValid; }

    virtual std::shared_ptr<Engine::Gestures::GestureRecognizer> CreateGestureRecognizer() = 0;
    void SetValid(bool valid) { isValid = valid; }

protected:
    void OnDestroy() override;
};

} // namespace Qor::StateMachine::Conditions::Gesture
