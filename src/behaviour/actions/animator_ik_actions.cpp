#include "behaviour/actions/animator_ik_actions.h"

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/scene_object_action.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace StateMachine::Action::EngineAnimator {
namespace {

// `target`'s world position when it holds a live object and is not bound to "None", else
// `position`.
Engine::Vector3 TargetOrPosition(const Engine::Handle<ObjectParameter>& target,
                                 const Engine::Handle<Vector3Parameter>& position)
{
    const Engine::SceneObject* aim = TargetIn(target);
    return aim ? aim->transform()->position() : Read(position);
}

} // namespace

void AnimatorIKAction::OnAnimatorIK(int /*layer*/)
{
    // The pass can reach a state not entered yet: then nothing has been found to work on.
    if (Engine::Animator* controller = Controller(); controller && controller->inIKPass())
        DoIK(*controller);
}

void SetIKPosition::DoIK(Engine::Animator& controller)
{
    controller.SetIKPosition(goal, TargetOrPosition(target, position));
}

void SetIKPositionWeight::DoIK(Engine::Animator& controller) { controller.SetIKPositionWeight(goal, Read(value)); }

void SetIKRotation::DoIK(Engine::Animator& controller)
{
    controller.SetIKRotation(goal, Engine::Quaternion::Euler(Read(euler)));
}

void SetIKRotationWeight::DoIK(Engine::Animator& controller) { controller.SetIKRotationWeight(goal, Read(value)); }

void SetLookAtPosition::DoIK(Engine::Animator& controller)
{
    controller.SetLookAtPosition(TargetOrPosition(target, position));
}

void SetLookAtWeight::DoIK(Engine::Animator& controller)
{
    controller.SetLookAtWeight(Read(weight), Read(bodyWeight), Read(headWeight), Read(eyesWeight), Read(clampWeight));
}

} // namespace StateMachine::Action::EngineAnimator
