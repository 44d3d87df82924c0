#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "ui/framework/widgets/button_tweens/abstract_ui_button_press_tween.h"

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

// Shifts a widget button by `offset` from its resting local position while its trigger holds.
class UIButtonTweenOffset : public AbstractUIButtonPressTween {
    RTTR_ENABLE(AbstractUIButtonPressTween)
public:
    // The transform moved; its own when none is authored (set on wake).
    Engine::Handle<Engine::Transform> tweenTarget;
    Engine::Vector3 offset{2.0f, -2.0f, 0.0f};

    void Awake() override;

protected:
    std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() override;
    Engine::Object* GetTweenTarget() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
