#include "ui/framework/canvas/abstract_button_tweener.h"

#include "engine/core/log.h"

namespace Qor::UI::Canvas {

Engine::Tween& AbstractButtonTweener::CurrentTween()
{
    if (!currentTweenDoNotUseDirectly) {
        Engine::Object* target = GetTweenTarget();
        if (!target)
            Engine::Log::Warning("Button tween has nothing to tween; it shows nothing", this);
        Engine::TweenConfig config;
        config.delay = delay;
        config.updateMode = updateMethod;
        config.keepAfterCompletion = true;
        config.paused = true;
        currentTweenDoNotUseDirectly = Engine::Tween::Create(target, time, config);
        currentTweenDoNotUseDirectly->Add(CreateTweenProperty());
    }
    return *currentTweenDoNotUseDirectly;
}

void AbstractButtonTweener::StartTween()
{
    Engine::Tween& tween = CurrentTween();
    const float elapsed = tween.elapsed();
    tween.GoTo(0.0f);
    tween.ReadStartValues();
    tween.GoTo(elapsed);
    tween.SetEase(easeIn);
    tween.PlayForward();
}

void AbstractButtonTweener::StopTween()
{
    Engine::Tween& tween = CurrentTween();
    tween.SetEase(easeOut);
    tween.PlayBackward();
}

void AbstractButtonTweener::Rewind()
{
    // A tween never made has nothing to show yet; making it now would take the present
    // value as the resting one.
    if (!currentTweenDoNotUseDirectly)
        return;
    Engine::Tween& tween = *currentTweenDoNotUseDirectly;
    tween.Restart(true);
    tween.Pause();
    tween.GoTo(0.0f);
}

void AbstractButtonTweener::OnReturnedToPool() { Rewind(); }

void AbstractButtonTweener::OnDisable()
{
    if (!IsApplicationShuttingDown())
        Rewind();
    CachedComponent::OnDisable();
}

void AbstractButtonTweener::OnDestroy()
{
    if (currentTweenDoNotUseDirectly)
        currentTweenDoNotUseDirectly->Kill();
    CachedComponent::OnDestroy();
}

} // namespace Qor::UI::Canvas
