#pragma once

#include "engine/physics/collider.h"
#include "ui/framework/widgets/stretching/abstract_stretch_component.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Fits the 2D circle collider on its object (radius and offset).
class UIStretchCircleCollider2D : public AbstractStretchComponent {
    RTTR_ENABLE(AbstractStretchComponent)
public:
    Engine::Handle<Engine::CircleCollider2D> circleCollider2D;

    void Apply() override;

protected:
    void FindTargetBeforeWake() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
