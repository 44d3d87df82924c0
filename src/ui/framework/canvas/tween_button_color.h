#pragma once

#include "engine/math/color.h"
#include "engine/ui/image.h"
#include "ui/framework/canvas/abstract_button_tween.h"

namespace Qor::UI::Canvas {

// Tints a canvas graphic towards `color` while the button is pressed (or hovered, by trigger).
class TweenButtonColor : public AbstractButtonTween {
    RTTR_ENABLE(AbstractButtonTween)
public:
    Engine::Color color{1.0f, 1.0f, 1.0f, 1.0f}; // the pressed colour
    // The image tinted; when empty, the graphic on the same object.
    Engine::Handle<Engine::Image> tweenTarget;

protected:
    std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() override;
    Engine::Object* GetTweenTarget() override;
};

} // namespace Qor::UI::Canvas
