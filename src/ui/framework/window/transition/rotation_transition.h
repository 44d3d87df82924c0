#pragma once

#include "engine/math/quaternion.h"
#include "ui/framework/window/transition/abstract_transform_transition.h"

namespace Qor::UI::Transition {

// Turns its transform to `rotation` (on top of the shown rotation when relative).
class RotationTransition : public AbstractTransformTransition {
    RTTR_ENABLE(AbstractTransformTransition)
public:
    Engine::Quaternion rotation = Engine::Quaternion::identity;

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;
};

} // namespace Qor::UI::Transition
