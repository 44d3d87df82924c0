#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"

namespace Qor::StateMachine::Conditions {

// Holds once `time` seconds have passed since its state was entered, on the real-time
// clock when `unscaled` reads true, else on the game clock. On an any-state or entry
// transition it never hears the entry, so its deadline stays 0 and it holds at once.
class ExitTime : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::FloatParameter time{0.0f};
    Parameters::BoolParameter unscaled{true};
    float exitTime = 0.0f; // not authored

    void OnStateEntered() override;
    bool Validate() override;

private:
    float Clock() const;
};

} // namespace Qor::StateMachine::Conditions
