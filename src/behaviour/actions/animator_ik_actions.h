#pragma once

#include "behaviour/actions/animator_actions.h"
#include "behaviour/float_parameter.h"
#include "behaviour/object_parameter.h"
#include "behaviour/vector3_parameter.h"
#include "engine/animation/animator.h"

// Actions that set the animator's inverse-kinematics goals and look-at. The animator takes
// these only inside its IK pass, so they work there alone: in every IK pass that reaches
// their state, never finishing, and silently not at all outside one.
namespace StateMachine::Action::EngineAnimator {

// The entry is the animator action's; the work is done in the IK passes only.
class AnimatorIKAction : public AnimatorAction {
    RTTR_ENABLE(AnimatorAction)
public:
    void OnAnimatorIK(int layer) final;

protected:
    virtual void DoIK(Engine::Animator& controller) = 0;
};

// An IK action on one limb goal.
class AnimatorGoalAction : public AnimatorIKAction {
    RTTR_ENABLE(AnimatorIKAction)
public:
    Engine::AvatarIKGoal goal = Engine::AvatarIKGoal::LeftFoot;
};

// The goal's IK position: `target`'s position when the field holds a parameter that is not
// bound to "None" and has an object (a component stands for its scene object), else
// `position`.
class SetIKPosition final : public AnimatorGoalAction {
    RTTR_ENABLE(AnimatorGoalAction)
public:
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<ObjectParameter> target;

protected:
    void DoIK(Engine::Animator& controller) override;
};

class SetIKPositionWeight final : public AnimatorGoalAction {
    RTTR_ENABLE(AnimatorGoalAction)
public:
    Engine::Handle<FloatParameter> value;

protected:
    void DoIK(Engine::Animator& controller) override;
};

// The goal's IK rotation: the rotation of the Euler angles `euler`, in degrees.
class SetIKRotation final : public AnimatorGoalAction {
    RTTR_ENABLE(AnimatorGoalAction)
public:
    Engine::Handle<Vector3Parameter> euler;

protected:
    void DoIK(Engine::Animator& controller) override;
};

class SetIKRotationWeight final : public AnimatorGoalAction {
    RTTR_ENABLE(AnimatorGoalAction)
public:
    Engine::Handle<FloatParameter> value;

protected:
    void DoIK(Engine::Animator& controller) override;
};

// The look-at position, chosen as SetIKPosition chooses its position.
class SetLookAtPosition final : public AnimatorIKAction {
    RTTR_ENABLE(AnimatorIKAction)
public:
    Engine::Handle<Vector3Parameter> position;
    Engine::Handle<ObjectParameter> target;

protected:
    void DoIK(Engine::Animator& controller) override;
};

// The look-at weights: overall, body, head, eyes and clamp.
class SetLookAtWeight final : public AnimatorIKAction {
    RTTR_ENABLE(AnimatorIKAction)
public:
    Engine::Handle<FloatParameter> weight;
    Engine::Handle<FloatParameter> bodyWeight;
    Engine::Handle<FloatParameter> headWeight;
    Engine::Handle<FloatParameter> eyesWeight;
    Engine::Handle<FloatParameter> clampWeight;

protected:
    void DoIK(Engine::Animator& controller) override;
};

} // namespace StateMachine::Action::EngineAnimator
