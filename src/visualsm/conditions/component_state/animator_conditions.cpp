/*
 * Runs the animator tests in two steps. Entering the state looks the animator up and caches it;
 * each check then resolves the cached handle and passes the animator to the Holds of the concrete
 * condition. That override compares one animator property with a flag parameter.
 */
#include "visualsm/conditions/component_state/animator_conditions.h"

#include "engine/core/scene_object.h"

namespace Qor::StateMachine::Conditions::Animator {

void AbstractAnimatorCondition::OnStateEntered()
{
    // The component is looked up here and not in Validate, so a sceneObject reference that changes
    // while the state runs takes effect only at the next entry.
    if (Engine::SceneObject* object = sceneObject.Value())
        cachedAnimator = object->GetComponent<Engine::Animator>();
}

bool AbstractAnimatorCondition::Validate()
{
    const Engine::Animator* animator = cachedAnimator.Get();
    // The null test must come first, as Holds takes a reference. It also means that a flag of
    // false does not make a missing animator count as a match.
    return animator && Holds(*animator);
}

bool HasBoundPlayables::Holds(const Engine::Animator& animator) const
{
    // The flag is a parameter and is read anew at each check, unlike the animator, which is fixed
    // at entry.
    return animator.hasBoundPlayables() == hasBoundPlayables.Value();
}

bool HasRootMotion::Holds(const Engine::Animator& animator) const
{
    return animator.hasRootMotion() == hasRootMotion.Value();
}

bool HasTransformHierarchy::Holds(const Engine::Animator& animator) const
{
    return animator.hasTransformHierarchy() == hasTransformHierarchy.Value();
}

bool IsHuman::Holds(const Engine::Animator& animator) const { return animator.isHuman() == isHuman.Value(); }

bool IsInTransition::Holds(const Engine::Animator& animator) const
{
    // Both the layer and the expected answer are read at check time. With isInTransition false,
    // the condition holds while that layer is settled in a state.
    return animator.IsInTransition(layerIndex.Value()) == isInTransition.Value();
}

bool IsInitialized::Holds(const Engine::Animator& animator) const
{
    return animator.isInitialized() == isInitialized.Value();
}

bool IsMatchingTarget::Holds(const Engine::Animator& animator) const
{
    return animator.isMatchingTarget() == isMatchingTarget.Value();
}

bool IsOptimizable::Holds(const Engine::Animator& animator) const
{
    return animator.isOptimizable() == isOptimizable.Value();
}

bool LayersAffectMassCenter::Holds(const Engine::Animator& animator) const
{
    return animator.layersAffectMassCenter() == layersAffectMassCenter.Value();
}

} // namespace Qor::StateMachine::Conditions::Animator
