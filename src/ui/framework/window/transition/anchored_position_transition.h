#pragma once

#include "engine/math/vector2.h"
#include "ui/framework/window/transition/abstract_rect_transform_transition.h"

namespace Qor::UI::Transition::RectTransform {

// Moves its rect transform's anchored position to `position` (an offset when relative).
class AnchoredPositionTransition : public AbstractRectTransformTransition {
    RTTR_ENABLE(AbstractRectTransformTransition)
public:
    Engine::Vector2 position = Engine::Vector2::zero;

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;
};

} // namespace Qor::UI::Transition::RectTransform
