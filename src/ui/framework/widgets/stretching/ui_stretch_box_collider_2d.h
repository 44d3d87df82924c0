#pragma once

#include "engine/physics/collider.h"
#include "ui/framework/widgets/stretching/abstract_stretch_component.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Fits the 2D box collider on its object (size and offset).
class UIStretchBoxCollider2D : public AbstractStretchComponent {
    RTTR_ENABLE(AbstractStretchComponent)
public:
    Engine::Handle<Engine::BoxCollider2D> boxCollider;

    void Apply() override;

protected:
    void FindTargetBeforeWake() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
