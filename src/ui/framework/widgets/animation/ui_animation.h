#pragma once

#include "engine/core/routine.h"
#include "ui/framework/widgets/ui_base.h"

#include <memory>

namespace Qor {
class Coroutine;
} // namespace Qor

namespace Qor::Legacy::WidgetExtensions::UI {

// Plays the clip animation of its object each time the object is enabled, after `delay`
// seconds of game time. Disabled before that, it does not play.
class UIAnimation : public UIBase {
    RTTR_ENABLE(UIBase)
public:
    float delay = 0.0f;

    // The job's body: waits the delay, then plays the object's clip animation, if any.
    Engine::Routine Play(float wait);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static Engine::Routine PlayAfter(Engine::Handle<UIAnimation> self, float wait);
    void KillJob();

    std::shared_ptr<Qor::Coroutine> coroutine;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
