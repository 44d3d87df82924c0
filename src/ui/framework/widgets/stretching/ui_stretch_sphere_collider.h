#pragma once

#include "engine/physics/collider.h"
#include "ui/framework/widgets/stretching/abstract_stretch_component.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Fits the sphere collider on its object (radius and centre; centre z kept).
class UIStretchSphereCollider : public AbstractStretchComponent {
    RTTR_ENABLE(AbstractStretchComponent)
public:
    Engine::Handle<Engine::SphereCollider> sphereCollider;

    void Apply() override;

protected:
    void FindTargetBeforeWake() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
