#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"
#include "engine/physics/collider.h"

namespace Qor::StateMachine::Conditions::Collider2D {

// Tests of a 2D collider, looked up at every check: the object `collider` holds, when it is
// a 2D collider. Without one nothing holds.
class AbstractCollider2DCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::ObjectParameter collider;

    bool Validate() override;

protected:
    virtual bool Holds(const Engine::Collider2D& found) const = 0;
};

class IsEnabled : public AbstractCollider2DCondition {
    RTTR_ENABLE(AbstractCollider2DCondition)
public:
    bool isEnabled = true;

protected:
    bool Holds(const Engine::Collider2D& found) const override { return found.enabled() == isEnabled; }
};

class IsTrigger : public AbstractCollider2DCondition {
    RTTR_ENABLE(AbstractCollider2DCondition)
public:
    bool isTrigger = true;

protected:
    bool Holds(const Engine::Collider2D& found) const override { return found.isTrigger == isTrigger; }
};

} // namespace Qor::StateMachine::Conditions::Collider2D
