#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"
#include "ui/framework/window/transition/abstract_transform_transition.h"

namespace Qor::UI::Transition {

// Position, rotation and scale of its transform together, each as its own kind does it.
class TransformTransition : public AbstractTransformTransition {
    RTTR_ENABLE(AbstractTransformTransition)
public:
    Engine::Vector3 position = Engine::Vector3::zero;
    Engine::Quaternion rotation = Engine::Quaternion::identity;
    Engine::Vector3 scale = Engine::Vector3::one;

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;
};

} // namespace Qor::UI::Transition
