#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"
#include "engine/core/component.h"

#include <string>

namespace Qor::StateMachine::Conditions::Component {

// Tests of a script component, looked up at every check: the object `component` holds, when
// it is a script component. Unlike the other families these hold when there is none (or it
// is of another kind), so an empty reference lets the transition through.
class AbstractComponentCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::ObjectParameter component;

    bool Validate() override;

protected:
    virtual bool Holds(const Engine::ScriptComponent& found) const = 0;
};

class IsEnabled : public AbstractComponentCondition {
    RTTR_ENABLE(AbstractComponentCondition)
public:
    bool isEnabled = true;

protected:
    bool Holds(const Engine::ScriptComponent& found) const override { return found.enabled() == isEnabled; }
};

// Any delayed call pending; the authored flag is named `isEnabled`.
class IsInvoking : public AbstractComponentCondition {
    RTTR_ENABLE(AbstractComponentCondition)
public:
    bool isEnabled = true;

protected:
    bool Holds(const Engine::ScriptComponent& found) const override { return found.IsInvoking() == isEnabled; }
};

class IsInvokingMethod : public AbstractComponentCondition {
    RTTR_ENABLE(AbstractComponentCondition)
public:
    std::string methodName;
    bool isInvoking = true;

protected:
    bool Holds(const Engine::ScriptComponent& found) const override
    {
        return found.IsInvoking(methodName) == isInvoking;
    }
};

} // namespace Qor::StateMachine::Conditions::Component
