#pragma once

#include "device/input/ireset.h"
#include "engine/core/object.h"
#include "engine/math/animation_curve.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"
#include "engine/tween/tween_ease.h"
#include "foundation/singletons/cached_component.h"

#include <functional>
#include <memory>

namespace Engine {
class Collider;
} // namespace Engine

namespace Qor::Audio {
class AudioObject;
} // namespace Qor::Audio

namespace Qor::UI::Transition {

// Animates one property of its scene object between a shown and a hidden state with one
// tween, made on first use and kept for every later tween-in and tween-out. Played
// forward, the tween runs from the authored (shown) value to the transition's target
// (hidden) value: tweening out plays it forward, tweening in backward; `invert` swaps
// the two. A window tweens all of its transitions together.
class AbstractTransition : public CachedComponent, public IReset {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // Which directions a transition takes part in (flags).
    enum TransitionType : int { In = 1, Out = 2 };
    using TransitionCallback = std::function<void(AbstractTransition&)>;

    // Authored.
    Engine::Handle<Audio::AudioObject> audioObject; // played when a tween starts
    float delay = 0.0f;
    float time = 1.0f;
    // As seen in the tween-in direction, and in the tween-out direction.
    Engine::TweenEaseType easeIn = Engine::TweenEaseType::Linear;
    Engine::TweenEaseType easeOut = Engine::TweenEaseType::Linear;
    Engine::AnimationCurve easeInAnimationCurve;
    Engine::AnimationCurve easeOutAnimationCurve;
    bool disableColliderDuringTween = true;
    int type = In | Out;
    Engine::TweenUpdateMode updateMode = Engine::TweenUpdateMode::TimeScaleIndependent;
    bool invert = false;

    bool ShouldTweenIn() const { return (type & In) != 0; }
    bool ShouldTweenOut() const { return (type & Out) != 0; }

    // The one tween of this transition: built paused on first use, kept after completion.
    // Null when no tween can be built (no runtime).
    Engine::Tween* CurrentTween();
    // The settings every kind builds its tween with: the start delay and stepping mode.
    Engine::TweenConfig CreateConfig() const;

    // Switch the collider off for the tween when asked to, on again at its end, then
    // call onComplete. A negative delay keeps the transition's own.
    void TweenIn(float delay, TransitionCallback onStart, TransitionCallback onComplete);
    void TweenOut(float delay, TransitionCallback onStart, TransitionCallback onComplete);
    // Jumps to the fraction of the tween (0 the forward start), skipping the delay; neither
    // starts nor pauses it.
    void GoTo(float normalizedTime);
    // 0 or more: the transition's delay from now on, and the tween's. Negative: the tween
    // takes the transition's stored delay.
    void SetDelay(float newDelay);
    void PlaySound();
    // In and Out of one family swapped; Linear, InOut, Punch and curves unchanged.
    static Engine::TweenEaseType GetInvertedEaseType(Engine::TweenEaseType ease);
    // Paused at the end the next tween starts from: hidden when it tweens in, else shown.
    void DoReset() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual std::shared_ptr<Engine::Tween> CreateTween() = 0;
    virtual void TweenInInternal(float delay, TransitionCallback onStart, TransitionCallback onComplete);
    virtual void TweenOutInternal(float delay, TransitionCallback onStart, TransitionCallback onComplete);

    // The tween's length from the speed rule: with no time but a speed, the offset's length
    // over the speed, at least 0.001 s; otherwise `time`.
    float DurationFor(float offsetLength, float speed) const;

private:
    void Play(bool tweenIn, float delay, TransitionCallback onStart, TransitionCallback onComplete);
    void Run(bool tweenIn, float delay, TransitionCallback onStart, TransitionCallback onComplete);

    std::shared_ptr<Engine::Tween> currentTweenDoNotUseDirectly;
    Engine::Handle<Engine::Collider> cachedCollider;
};

} // namespace Qor::UI::Transition
