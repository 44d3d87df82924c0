#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"
#include "engine/physics/rigidbody_2d.h"

namespace Qor::StateMachine::Conditions::Rigidbody2D {

// Tests of the 2D rigid body on `sceneObject` itself, found when the state is entered. An
// entry without the object keeps the body found before; without a body nothing holds.
class AbstractRigidbody2DCondition : public SerializedCondition, public IStateMachineCondition {
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::SceneObjectParameter sceneObject;
    Engine::Handle<Engine::Rigidbody2D> cachedRigidbody2D; // not authored

    void OnStateEntered() override;
    bool Validate() override;

protected:
    virtual bool Holds(const Engine::Rigidbody2D& body) const = 0;
};

class IsAwake : public AbstractRigidbody2DCondition {
    RTTR_ENABLE(AbstractRigidbody2DCondition)
public:
    bool isAwake = true;

protected:
    bool Holds(const Engine::Rigidbody2D& body) const override { return body.IsAwake() == isAwake; }
};

class IsKinematic : public AbstractRigidbody2DCondition {
    RTTR_ENABLE(AbstractRigidbody2DCondition)
public:
    bool isKinematic = true;

protected:
    bool Holds(const Engine::Rigidbody2D& body) const override { return body.isKinematic() == isKinematic; }
};

class IsSleeping : public AbstractRigidbody2DCondition {
    RTTR_ENABLE(AbstractRigidbody2DCondition)
public:
    bool isSleeping = true;

protected:
    bool Holds(const Engine::Rigidbody2D& body) const override { return body.IsSleeping() == isSleeping; }
};

// The collider is looked up at every check; a reference to anything but a 2D collider (or
// to nothing) never holds, whatever the flag.
class IsTouching : public AbstractRigidbody2DCondition {
    RTTR_ENABLE(AbstractRigidbody2DCondition)
public:
    Parameters::ObjectParameter collider;
    bool isTouching = true;

protected:
    bool Holds(const Engine::Rigidbody2D& body) const override;
};

// A bit per layer (bit n: layer n).
class IsTouchingLayers : public AbstractRigidbody2DCondition {
    RTTR_ENABLE(AbstractRigidbody2DCondition)
public:
    int layerMask = 0;
    bool isTouching = true;

protected:
    bool Holds(const Engine::Rigidbody2D& body) const override
    {
        return body.IsTouchingLayers(layerMask) == isTouching;
    }
};

} // namespace Qor::StateMachine::Conditions::Rigidbody2D
