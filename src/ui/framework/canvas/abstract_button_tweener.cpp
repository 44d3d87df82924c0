/*
 * Builds a tween on demand and plays it in both directions. StartTween and StopTween both go
 * through CurrentTween, so whichever is called first makes the tween, even a stop with no start
 * before it.
 */
#include "ui/framework/canvas/abstract_button_tweener.h"

namespace Qor::UI::Canvas {

Engine::Tween& AbstractButtonTweener::CurrentTween()
{
    // The two virtual factories are asked only while no tween is made.
    if (!currentTweenDoNotUseDirectly.made())
        currentTweenDoNotUseDirectly.Make(GetTweenTarget(), time, delay, updateMethod, CreateTweenProperty(), this);
    return currentTweenDoNotUseDirectly.tween();
}

void AbstractButtonTweener::StartTween() { Qor::UI::ButtonTweenPlayer::PlayForward(CurrentTween(), easeIn); }

void AbstractButtonTweener::StopTween() { Qor::UI::ButtonTweenPlayer::PlayBackward(CurrentTween(), easeOut); }

void AbstractButtonTweener::OnReturnedToPool() { currentTweenDoNotUseDirectly.Rewind(); }

void AbstractButtonTweener::OnDisable()
{
    // At shutdown the tween is left where it stands; the base still gets its call.
    if (!IsApplicationShuttingDown())
        currentTweenDoNotUseDirectly.Rewind();
    CachedComponent::OnDisable();
}

void AbstractButtonTweener::OnDestroy()
{
    currentTweenDoNotUseDirectly.Kill();
    CachedComponent::OnDestroy();
}

} // namespace Qor::UI::Canvas
