#pragma once

#include "behaviour/cat_action_type_parameter.h"
#include "behaviour/state_condition.h"

namespace StateMachine::Condition {

// Whether the two cat actions are the same (`equals`) or differ (`equals` false).
class CatActionEquals : public StateCondition {
    RTTR_ENABLE(StateCondition)
public:
    Engine::Handle<CatActionTypeParameter> parameter;
    Engine::Handle<CatActionTypeParameter> value;
    bool equals = true;

    bool Validate() override;
};

} // namespace StateMachine::Condition
