/*
 * Drives one reusable tween per transition. TweenIn and TweenOut go through Run, which deals with
 * the collider, then through the virtual TweenInInternal or TweenOutInternal, where a subclass can
 * wrap the callbacks, and end in Play, which sets ease, delay, handlers and direction before
 * starting the tween. Enabling and disabling use DoReset to put the tween at the end the next run
 * starts from. Access goes through CurrentTween, which builds the tween when needed; only
 * OnDestroy reads the member itself.
 */
#include "ui/framework/window/transition/abstract_transition.h"

#include "device/audio/audio_manager.h"
#include "device/audio/audio_object.h"
#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "foundation/extensions/tween_extension.h"

#include <algorithm>
#include <utility>

namespace Qor::UI::Transition {

using Engine::TweenEaseType;

Engine::Tween* AbstractTransition::CurrentTween()
{
    // A failed build is not remembered, so the next call tries again.
    if (!currentTweenDoNotUseDirectly) {
        currentTweenDoNotUseDirectly = CreateTween();
        if (!currentTweenDoNotUseDirectly)
            return nullptr;
        // Set here as well as in CreateConfig, so a kind that builds its tween from other settings
        // still gets one that waits for Play and survives completion for the next run.
        currentTweenDoNotUseDirectly->Pause();
        currentTweenDoNotUseDirectly->SetKeepAfterCompletion(true);
    }
    return currentTweenDoNotUseDirectly.get();
}

Engine::TweenConfig AbstractTransition::CreateConfig() const
{
    Engine::TweenConfig config;
    config.delay = delay;
    config.updateMode = updateMode;
    config.keepAfterCompletion = true;
    config.paused = true;
    return config;
}

float AbstractTransition::DurationFor(float offsetLength, float speed) const
{
    // The speed counts only when `time` is zero or less. With time 0 and speed 200, an offset of
    // 100 takes 0.5 s, and an offset of 0 takes 0.001 s; with time 1 the same speed is ignored.
    if (time <= 0.0f && speed > 0.0f)
        return std::max(offsetLength / speed, 0.001f);
    return time;
}

void AbstractTransition::TweenIn(float tweenDelay, TransitionCallback onStart, TransitionCallback onComplete)
{
    Run(true, tweenDelay, std::move(onStart), std::move(onComplete));
}

void AbstractTransition::TweenOut(float tweenDelay, TransitionCallback onStart, TransitionCallback onComplete)
{
    Run(false, tweenDelay, std::move(onStart), std::move(onComplete));
}

void AbstractTransition::Run(bool tweenIn, float tweenDelay, TransitionCallback onStart, TransitionCallback onComplete)
{
    const bool handleCollider = disableColliderDuringTween && cachedCollider;
    if (handleCollider)
        cachedCollider->SetEnabled(false);
    // The collider comes back on at the end whatever its state was before.
    TransitionCallback done = [handleCollider, onComplete = std::move(onComplete)](AbstractTransition& transition) {
        // The handle is tested again because the collider may have gone during the tween. It is
        // enabled before onComplete, so the callback already finds it on.
        if (handleCollider && transition.cachedCollider)
            transition.cachedCollider->SetEnabled(true);
        if (onComplete)
            onComplete(transition);
    };
    if (tweenIn)
        TweenInInternal(tweenDelay, std::move(onStart), std::move(done));
    else
        TweenOutInternal(tweenDelay, std::move(onStart), std::move(done));
}

void AbstractTransition::TweenInInternal(float tweenDelay, TransitionCallback onStart, TransitionCallback onComplete)
{
    Play(true, tweenDelay, std::move(onStart), std::move(onComplete));
}

void AbstractTransition::TweenOutInternal(float tweenDelay, TransitionCallback onStart, TransitionCallback onComplete)
{
    Play(false, tweenDelay, std::move(onStart), std::move(onComplete));
}

void AbstractTransition::Play(bool tweenIn, float tweenDelay, TransitionCallback onStart, TransitionCallback onComplete)
{
    Engine::Tween* tween = CurrentTween();
    if (!tween)
        return;
    // The tween-in plays the tween backward, so its ease is mirrored to look as authored.
    const TweenEaseType ease = tweenIn ? GetInvertedEaseType(easeIn) : easeOut;
    tween->SetEase(ease);
    // Inverting leaves AnimationCurve as it is, so this test holds in both directions; the curve
    // itself is not mirrored but chosen per direction.
    if (ease == TweenEaseType::AnimationCurve)
        tween->SetEaseCurve(tweenIn ? easeInAnimationCurve : easeOutAnimationCurve);
    // A delay of 0 or more is stored: after a run with 0, a later run with -1 uses 0, not the
    // delay authored at first.
    SetDelay(tweenDelay);
    // The handlers refer to the transition by handle: a tween outliving it does nothing.
    const Engine::Handle<AbstractTransition> self(this);
    tween->OnIterationStart([self, onStart = std::move(onStart)] {
        if (!self)
            return;
        // The sound comes with the tween's start, after the delay, and before the caller's
        // onStart.
        self->PlaySound();
        if (onStart && self)
            onStart(*self);
    });
    tween->OnComplete([self, onComplete = std::move(onComplete)] {
        if (self && onComplete)
            onComplete(*self);
    });
    // Without invert, tweening in gives true (backward) and tweening out false (forward); with
    // invert the two swap. Reverse is called only when the direction differs, so two tween-ins in
    // a row both run backward.
    const bool backward = tweenIn != invert;
    if (tween->isReversed() != backward)
        tween->Reverse();
    tween->Play();
}

void AbstractTransition::GoTo(float normalizedTime)
{
    if (Engine::Tween* tween = CurrentTween())
        tween->GoToFraction(normalizedTime, true);
}

void AbstractTransition::SetDelay(float newDelay)
{
    if (newDelay >= 0.0f)
        delay = newDelay;
    if (Engine::Tween* tween = CurrentTween())
        Extensions::TweenExtension::SetDelay(tween, delay);
}

void AbstractTransition::PlaySound()
{
    if (Audio::AudioObject* sound = audioObject.Get())
        Audio::AudioManager::Play(sound);
}

TweenEaseType AbstractTransition::GetInvertedEaseType(TweenEaseType ease)
{
    switch (ease) {
    case TweenEaseType::SineIn: return TweenEaseType::SineOut;
    case TweenEaseType::SineOut: return TweenEaseType::SineIn;
    case TweenEaseType::QuadIn: return TweenEaseType::QuadOut;
    case TweenEaseType::QuadOut: return TweenEaseType::QuadIn;
    case TweenEaseType::CubicIn: return TweenEaseType::CubicOut;
    case TweenEaseType::CubicOut: return TweenEaseType::CubicIn;
    case TweenEaseType::QuartIn: return TweenEaseType::QuartOut;
    case TweenEaseType::QuartOut: return TweenEaseType::QuartIn;
    case TweenEaseType::QuintIn: return TweenEaseType::QuintOut;
    case TweenEaseType::QuintOut: return TweenEaseType::QuintIn;
    case TweenEaseType::ExpoIn: return TweenEaseType::ExpoOut;
    case TweenEaseType::ExpoOut: return TweenEaseType::ExpoIn;
    case TweenEaseType::CircIn: return TweenEaseType::CircOut;
    case TweenEaseType::CircOut: return TweenEaseType::CircIn;
    case TweenEaseType::ElasticIn: return TweenEaseType::ElasticOut;
    case TweenEaseType::ElasticOut: return TweenEaseType::ElasticIn;
    case TweenEaseType::BackIn: return TweenEaseType::BackOut;
    case TweenEaseType::BackOut: return TweenEaseType::BackIn;
    case TweenEaseType::BounceIn: return TweenEaseType::BounceOut;
    case TweenEaseType::BounceOut: return TweenEaseType::BounceIn;
    default: return ease;
    }
}

void AbstractTransition::DoReset()
{
    Engine::Tween* tween = CurrentTween();
    if (!tween)
        return;
    // Paused before the jump, so that a tween under way does not run on from the new place.
    tween->Pause();
    // An in-transition goes to fraction 1, or to 0 when inverted; an out-only one goes to 0, or to
    // 1 when inverted. This is the end from which Play then leaves.
    const bool hiddenEnd = ShouldTweenIn() != invert;
    tween->GoToFraction(hiddenEnd ? 1.0f : 0.0f, true);
}

void AbstractTransition::Awake()
{
    CachedComponent::Awake();
    cachedCollider = sceneObject()->GetComponent<Engine::Collider>();
}

void AbstractTransition::OnEnable()
{
    CachedComponent::OnEnable();
    // A window switched on shows its in-transitions at their hidden end until it tweens them in.
    if (ShouldTweenIn())
        DoReset();
}

void AbstractTransition::OnDisable()
{
    // An out-only transition is back at its shown end when its window is next shown.
    if (!IsApplicationShuttingDown() && ShouldTweenOut())
        DoReset();
}

void AbstractTransition::OnDestroy()
{
    // Reads the member directly, since CurrentTween would build a tween just to kill it.
    if (currentTweenDoNotUseDirectly)
        currentTweenDoNotUseDirectly->Kill();
}

} // namespace Qor::UI::Transition
