#pragma once

#include "engine/math/vector3.h"
#include "ui/framework/widgets/transition/screen_direction.h"
#include "ui/framework/window/transition/abstract_transform_transition.h"

namespace Qor::Legacy::WidgetExtensions::UI::Transition {

// Slides its transform off the screen towards `direction`: by the screen's width (in
// UI units of the UI root above it) sideways, or its height up and down.
class PositionScreenTransition : public Qor::UI::Transition::AbstractTransformTransition {
    RTTR_ENABLE(Qor::UI::Transition::AbstractTransformTransition)
public:
    ScreenDirection direction = ScreenDirection::Left;

    // The world offset of the hidden end from the shown one.
    Engine::Vector3 ScreenOffset() const;

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Transition
