#pragma once

#include "engine/tween/tween.h"
#include "engine/tween/tween_config.h"
#include "engine/tween/tween_ease.h"
#include "foundation/singletons/cached_component.h"
#include "ui/framework/tweens/button_tween_player.h"

#include <memory>

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

// Owns one tween of some value of a widget-toolkit button, made on first use and kept
// paused between uses: StartTween plays it forward from where it stands, StopTween back
// again. Disabling the component, or returning it to its pool, shows the rest state.
class AbstractUIButtonTweener : public Qor::CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    float time = 1.0f;  // seconds from rest to the target value
    float delay = 0.0f; // start delay of each play
    Engine::TweenEaseType easeIn = Engine::TweenEaseType::Linear;
    Engine::TweenEaseType easeOut = Engine::TweenEaseType::Linear;
    Engine::TweenUpdateMode updateMethod = Engine::TweenUpdateMode::TimeScaleIndependent;

    // The one tween, made on first use.
    Engine::Tween& CurrentTween();

    virtual void StartTween();
    virtual void StopTween();
    virtual void OnReturnedToPool();

    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() = 0;
    virtual Engine::Object* GetTweenTarget() = 0;

private:
    Qor::UI::ButtonTweenPlayer currentTween;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
