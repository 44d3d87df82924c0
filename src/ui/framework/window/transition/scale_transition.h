#pragma once

#include "engine/math/vector3.h"
#include "ui/framework/window/transition/abstract_transform_transition.h"

namespace Qor::UI::Transition {

// Scales its transform to `scale` (an offset from the shown scale when relative).
class ScaleTransition : public AbstractTransformTransition {
    RTTR_ENABLE(AbstractTransformTransition)
public:
    Engine::Vector3 scale = Engine::Vector3::one;

    const Engine::Vector3& Scale() const { return scale; }
    void SetScale(const Engine::Vector3& value) { scale = value; }

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;
};

} // namespace Qor::UI::Transition
