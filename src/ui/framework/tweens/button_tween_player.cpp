/*
 * Builds one paused, reusable tween and drives it forward, backward or back to rest. Make stores
 * the tween that Rewind and Kill act on, while the two static play calls work on whichever tween
 * they are handed.
 */
#include "ui/framework/tweens/button_tween_player.h"

#include "engine/core/log.h"

namespace Qor::UI {

Engine::Tween& ButtonTweenPlayer::Make(const Engine::Object* target, float time, float delay,
                                       Engine::TweenUpdateMode mode, std::unique_ptr<Engine::TweenProperty> property,
                                       const Engine::Object* owner)
{
    if (!target)
        Engine::Log::Warning("Button tween has nothing to tween; it shows nothing", owner);
    Engine::TweenConfig config;
    config.delay = delay;
    config.updateMode = mode;
    config.keepAfterCompletion = true;
    config.paused = true;
    tween_ = Engine::Tween::Create(target, time, config);
    tween_->Add(std::move(property));
    return *tween_;
}

void ButtonTweenPlayer::PlayForward(Engine::Tween& tween, Engine::TweenEaseType ease)
{
    const float elapsed = tween.elapsed();
    // The resting value can only be read at time zero, so the tween goes there and then back to
    // its elapsed time. Read in place, a half-played value would become the resting one.
    tween.GoTo(0.0f);
    tween.ReadStartValues();
    tween.GoTo(elapsed);
    tween.SetEase(ease);
    tween.PlayForward();
}

void ButtonTweenPlayer::PlayBackward(Engine::Tween& tween, Engine::TweenEaseType ease)
{
    tween.SetEase(ease);
    tween.PlayBackward();
}

void ButtonTweenPlayer::Rewind()
{
    if (!tween_)
        return;
    tween_->Restart(true);
    tween_->Pause();
    tween_->GoTo(0.0f);
}

void ButtonTweenPlayer::Kill()
{
    if (tween_)
        tween_->Kill();
}

} // namespace Qor::UI
