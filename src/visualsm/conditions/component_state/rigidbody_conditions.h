#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"
#include "engine/physics/rigidbody.h"

namespace Qor::StateMachine::Conditions::Rigidbody {

// Tests of the 3D rigid body on `sceneObject` itself, found when the state is entered. An
// entry without the object keeps the body found before; without a body nothing holds.
class AbstractRigidbodyCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::SceneObjectParameter sceneObject;
    Engine::Handle<Engine::Rigidbody> cachedRigidbody; // not authored

    void OnStateEntered() override;
    bool Validate() override;

protected:
    virtual bool Holds(const Engine::Rigidbody& body) const = 0;
};

class IsKinematic : public AbstractRigidbodyCondition {
    RTTR_ENABLE(AbstractRigidbodyCondition)
public:
    bool isKinematic = true;

protected:
    bool Holds(const Engine::Rigidbody& body) const override { return body.isKinematic == isKinematic; }
};

class IsSleeping : public AbstractRigidbodyCondition {
    RTTR_ENABLE(AbstractRigidbodyCondition)
public:
    bool isSleeping = true;

protected:
    bool Holds(const Engine::Rigidbody& body) const override { return body.IsSleeping() == isSleeping; }
};

} // namespace Qor::StateMachine::Conditions::Rigidbody
