#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "ui/framework/widgets/button_tweens/abstract_ui_button_press_tween.h"

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

// Scales a widget button to `scale` while its trigger holds.
class UIButtonPressTweenScale : public AbstractUIButtonPressTween {
    RTTR_ENABLE(AbstractUIButtonPressTween)
public:
    Engine::Vector3 scale{0.98f, 0.98f, 0.98f}; // the pressed local scale
    // The transform scaled; when empty, the component's own.
    Engine::Handle<Engine::Transform> tweenTarget;

protected:
    std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() override;
    Engine::Object* GetTweenTarget() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
