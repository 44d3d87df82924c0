#pragma once

#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "ui/framework/canvas/abstract_button_tween.h"

namespace Qor::UI::Canvas {

// Scales an element to `scale` while the button is pressed (or hovered, by trigger).
class TweenButtonScale : public AbstractButtonTween {
    RTTR_ENABLE(AbstractButtonTween)
public:
    Engine::Vector3 scale{0.98f, 0.98f, 0.98f}; // the pressed local scale
    // The transform scaled; when empty, the component's own.
    Engine::Handle<Engine::Transform> tweenTarget;

protected:
    std::unique_ptr<Engine::TweenProperty> CreateTweenProperty() override;
    Engine::Object* GetTweenTarget() override;
};

} // namespace Qor::UI::Canvas
