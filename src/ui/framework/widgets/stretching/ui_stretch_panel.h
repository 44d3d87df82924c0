#pragma once

#include "engine/ui/widgets/panel.h"
#include "ui/framework/widgets/stretching/abstract_stretch_component.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Fits the base clip region of the panel on its object.
class UIStretchPanel : public AbstractStretchComponent {
    RTTR_ENABLE(AbstractStretchComponent)
public:
    Engine::Handle<Engine::Widgets::Panel> panel;

    void Apply() override;

protected:
    void FindTargetBeforeWake() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
