#pragma once

#include <rttr/rttr_enable.h>

namespace Qor::StateMachine {

// Markers of the general action and condition catalogues, which scene-object states and
// transitions accept beside their own kinds.
class IStateMachineAction {
    RTTR_ENABLE()
public:
    virtual ~IStateMachineAction() = default;
};

class IStateMachineCondition {
    RTTR_ENABLE()
public:
    virtual ~IStateMachineCondition() = default;
};

} // namespace Qor::StateMachine
