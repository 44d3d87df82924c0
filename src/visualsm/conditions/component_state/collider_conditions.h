#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"
#include "engine/physics/collider.h"

namespace Qor::StateMachine::Conditions::Collider {

// Tests of a 3D collider, looked up at every check: the object `collider` holds, when it is
// a 3D collider. Without one nothing holds.
class AbstractColliderCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::ObjectParameter collider;

    bool Validate() override;

protected:
    virtual bool Holds(const Engine::Collider& found) const = 0;
};

class IsEnabled : public AbstractColliderCondition {
    RTTR_ENABLE(AbstractColliderCondition)
public:
    bool isEnabled = true;

protected:
    bool Holds(const Engine::Collider& found) const override { return found.enabled() == isEnabled; }
};

class IsTrigger : public AbstractColliderCondition {
    RTTR_ENABLE(AbstractColliderCondition)
public:
    bool isTrigger = true;

protected:
    bool Holds(const Engine::Collider& found) const override { return found.isTrigger == isTrigger; }
};

} // namespace Qor::StateMachine::Conditions::Collider
