#pragma once

#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"
#include "engine/tween/tween_ease.h"
#include "foundation/singletons/cached_component.h"
#include "ui/framework/tweens/button_tween_player.h"

#include <memory>

namespace Qor::UI::Canvas {

// Owns one tween of some value of a canvas element, made on first use and kept paused
// between uses: StartTween plays it forward from where it stands, StopTween back again.
// Disabling the component, or returning it to its pool, shows the resting value.
class AbstractButtonTweener : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    float time = 1.0f;  // seconds from rest to the target value
    float delay = 0.0f; // start delay of each play
    Engine::TweenEaseType easeIn = Engine::TweenEaseType::Linear;
    Engine::TweenEaseType easeOut = Engine::TweenEaseType::Linear;
    Engine::TweenUpdateMode updateMethod = Engine::TweenUpdateMode::TimeScaleIndependent;

    // The one tween, made on first use.
    Engine::Tween& CurrentTween();

    // Forward with easeIn, from where the tween stands, the resting value read again first.
    virtual void StartTween();
    // Backward with easeOut, from where the tween stands.
    virtual void StopTween();
    virtual void OnReturnedToPool();

    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The property the tween drives, towards the pressed value.
    virtual std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() = 0;
    // The object whose value the tween changes.
    virtual Engine::Object* GetTweenTarget() = 0;

private:
    Qor::UI::ButtonTweenPlayer currentTweenDoNotUseDirectly;
};

} // namespace Qor::UI::Canvas
