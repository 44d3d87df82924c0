#pragma once

#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/state_condition.h"

namespace StateMachine::Condition {

// Holds once the scaled game time is past a deadline set at the entry of its state: `time`
// seconds later. With `remember`, re-entering before the deadline keeps the running one.
// Time scale and pauses of the clock apply.
class ExitTime : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<FloatParameter> time;
    Engine::Handle<BoolParameter> remember;
    float exitTime = 0.0f; // the deadline, in game time; belongs to the running copy

    void OnEnter() override;
    bool Validate() override;
};

} // namespace StateMachine::Condition
