/*
 * Creates the button's tween on first use and passes start, stop, rewind and kill on to the player
 * that holds it.
 */
#include "ui/framework/widgets/button_tweens/abstract_ui_button_tweener.h"

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

Engine::Tween& AbstractUIButtonTweener::CurrentTween()
{
    // Target, time, delay, update mode and property are read only here, so changing them later
    // does not reach a tween already made. The eases are read at each start and stop.
    if (!currentTween.made())
        currentTween.Make(GetTweenTarget(), time, delay, updateMethod, CreateTweenProperty(), this);
    return currentTween.tween();
}

void AbstractUIButtonTweener::StartTween() { Qor::UI::ButtonTweenPlayer::PlayForward(CurrentTween(), easeIn); }

void AbstractUIButtonTweener::StopTween() { Qor::UI::ButtonTweenPlayer::PlayBackward(CurrentTween(), easeOut); }

void AbstractUIButtonTweener::OnReturnedToPool() { currentTween.Rewind(); }

void AbstractUIButtonTweener::OnDisable()
{
    if (!IsApplicationShuttingDown())
        currentTween.Rewind();
    CachedComponent::OnDisable();
}

void AbstractUIButtonTweener::OnDestroy()
{
    currentTween.Kill();
    CachedComponent::OnDestroy();
}

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
