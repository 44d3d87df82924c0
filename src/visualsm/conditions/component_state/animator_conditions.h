/*
 * Declares the conditions that test one property of an animator. The shared base owns the object
 * reference, the cached animator and the whole check, and the derived classes add only their
 * expected value and a Holds override. OnStateEntered has to run before Validate can succeed,
 * since the cache starts out empty.
 */
#pragma once

#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_condition.h"
#include "visualsm/core/state_machine_markers.h"
#include "engine/animation/animator.h"

namespace Qor::StateMachine::Conditions::Animator {

// Tests of the animator on `sceneObject` itself, found when the state is entered. An entry
// without the object keeps the animator found before; without an animator nothing holds.
class AbstractAnimatorCondition : public SerializedCondition, public IStateMachineCondition {
    // Names the base classes for rttr, so that casts and type queries can follow the hierarchy;
    // keep the list in step with the real bases.
    RTTR_ENABLE(SerializedCondition, IStateMachineCondition)
public:
    Parameters::SceneObjectParameter sceneObject;
    // Held as a handle and not a raw pointer, and resolved through Get() at each check.
    Engine::Handle<Engine::Animator> cachedAnimator; // not authored

    void OnStateEntered() override;
    // Final answer of the condition: false without a cached animator, otherwise the result of
    // Holds.
    bool Validate() override;

protected:
    // Validate calls this after its null test, so an override can use the animator directly. It is
    // const and should only compare, as it may run many times during one state.
    virtual bool Holds(const Engine::Animator& animator) const = 0;
};

class HasBoundPlayables : public AbstractAnimatorCondition {
    RTTR_ENABLE(AbstractAnimatorCondition)
public:
    // Set to false, it asks for an animator without bound playables; a missing animator still
    // fails.
    Parameters::BoolParameter hasBoundPlayables{true};

protected:
    bool Holds(const Engine::Animator& animator) const override;
};

class HasRootMotion : public AbstractAnimatorCondition {
    RTTR_ENABLE(AbstractAnimatorCondition)
public:
    Parameters::BoolParameter hasRootMotion{true};

protected:
    bool Holds(const Engine::Animator& animator) const override;
};

class HasTransformHierarchy : public AbstractAnimatorCondition {
    RTTR_ENABLE(AbstractAnimatorCondition)
public:
    Parameters::BoolParameter hasTransformHierarchy{true};

protected:
    bool Holds(const Engine::Animator& animator) const override;
};

class IsHuman : public AbstractAnimatorCondition {
    RTTR_ENABLE(AbstractAnimatorCondition)
public:
    Parameters::BoolParameter isHuman{true};

protected:
    bool Holds(const Engine::Animator& animator) const override;
};

// A layer index the animator lacks is warned about by the animator and reads as no transition.
class IsInTransition : public AbstractAnimatorCondition {
    RTTR_ENABLE(AbstractAnimatorCondition)
public:
    Parameters::BoolParameter isInTransition{true};
    // Because a missing layer reads as no transition, such an index makes the condition hold when
    // isInTransition is false and fail when it is true.
    Parameters::IntParameter layerIndex{0};

protected:
    bool Holds(const Engine::Animator& animator) const override;
};

class IsInitialized : public AbstractAnimatorCondition {
    RTTR_ENABLE(AbstractAnimatorCondition)
public:
    // The animator must already be cached for this to be asked, so false means present but not yet
    // initialised, not absent.
    Parameters::BoolParameter isInitialized{true};

protected:
    bool Holds(const Engine::Animator& animator) const override;
};

class IsMatchingTarget : public AbstractAnimatorCondition {
    RTTR_ENABLE(AbstractAnimatorCondition)
public:
    Parameters::BoolParameter isMatchingTarget{true};

protected:
    bool Holds(const Engine::Animator& animator) const override;
};

class IsOptimizable : public AbstractAnimatorCondition {
    RTTR_ENABLE(AbstractAnimatorCondition)
public:
    Parameters::BoolParameter isOptimizable{true};

protected:
    bool Holds(const Engine::Animator& animator) const override;
};

class LayersAffectMassCenter : public AbstractAnimatorCondition {
    RTTR_ENABLE(AbstractAnimatorCondition)
public:
    Parameters::BoolParameter layersAffectMassCenter{true};

protected:
    bool Holds(const Engine::Animator& animator) const override;
};

} // namespace Qor::StateMachine::Conditions::Animator
