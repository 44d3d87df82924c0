#pragma once

#include "engine/math/vector3.h"
#include "ui/framework/window/transition/abstract_transform_transition.h"

namespace Qor::UI::Transition {

// Moves its transform to `position` (an offset when relative).
class PositionTransition : public AbstractTransformTransition {
    RTTR_ENABLE(AbstractTransformTransition)
public:
    Engine::Vector3 position = Engine::Vector3::zero;

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;
};

} // namespace Qor::UI::Transition
