/*
 * Applies tween and set operations to a container's whole list of transitions. The overloads
 * without a delay forward to those with one, which hand the list and the container's own
 * transition group to the shared list code. GoTo and SetDelay walk the list directly.
 */
#include "ui/framework/window/transition/itransition_container_extension.h"

#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/abstract_transition_extension.h"

#include <utility>

namespace Qor::UI::Transition {

void ITransitionContainerExtension::TweenIn(ITransitionContainer& container, std::function<void()> onComplete)
{
    // The -1 asks for each transition's own delay instead of a common one.
    TweenIn(container, -1.0f, std::move(onComplete));
}

void ITransitionContainerExtension::TweenOut(ITransitionContainer& container, std::function<void()> onComplete)
{
    TweenOut(container, -1.0f, std::move(onComplete));
}

void ITransitionContainerExtension::TweenIn(ITransitionContainer& container, float delay,
                                            std::function<void()> onComplete)
{
    // Copied, since Transitions() returns a reference and the container's list could change while
    // the callee works through it.
    const TransitionList transitions = container.Transitions();
    AbstractTransitionExtension::TweenIn(transitions, delay, std::move(onComplete), &container.CurrentTransitionGroup());
}

void ITransitionContainerExtension::TweenOut(ITransitionContainer& container, float delay,
                                             std::function<void()> onComplete)
{
    const TransitionList transitions = container.Transitions();
    AbstractTransitionExtension::TweenOut(transitions, delay, std::move(onComplete),
                                          &container.CurrentTransitionGroup());
}

void ITransitionContainerExtension::GoTo(ITransitionContainer& container, float normalizedTime)
{
    const TransitionList transitions = container.Transitions();
    // Entries whose handle yields null are skipped.
    for (const auto& handle : transitions)
        if (AbstractTransition* transition = handle.Get())
            transition->GoTo(normalizedTime);
}

void ITransitionContainerExtension::SetDelay(ITransitionContainer& container, float delay)
{
    const TransitionList transitions = container.Transitions();
    for (const auto& handle : transitions)
        if (AbstractTransition* transition = handle.Get())
            transition->SetDelay(delay);
}

} // namespace Qor::UI::Transition
