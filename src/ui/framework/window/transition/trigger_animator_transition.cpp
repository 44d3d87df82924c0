/*
 * Sets the animator trigger by its hash; with no animator found the action does nothing.
 */
#include "ui/framework/window/transition/trigger_animator_transition.h"

#include "engine/animation/animator.h"

namespace Qor::UI::Transition {

void TriggerAnimatorTransition::PerformAction()
{
    if (Engine::Animator* animator = Target())
        animator->SetTrigger(parameterHash);
}

} // namespace Qor::UI::Transition
